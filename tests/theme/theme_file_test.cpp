/*
 * Tests export and import of theme files. writeThemeFile writes every catalogue setting under its
 * storage key, in text form, inside a versioned JSON object. Import runs readThemeFileBytes,
 * parseThemeFileObject and themeFileContents in that order, any refusal ending the chain, and then
 * applySettings applies the resulting changes. A bad entry becomes a problem with a kind and is
 * skipped while the rest of the file still applies; ranged settings, looked up through
 * themeSettingRange, refuse values beyond their limits; a file that is not JSON, not a theme file,
 * too new, too large or unreadable is refused whole. The fixture gives each test a temporary
 * directory, a box, a loaded controller and a notification counter.
 */
#include "tests/theme/theme_test_support.h"
#include "theme/theme_controller.h"
#include "theme/theme_file.h"
#include "theme/theme_setting_catalogue.h"
#include "theme/theme_setting_ranges.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace quillary;

namespace {

// A value of the setting's type that differs from its default and from its neighbours' values,
// with fractions that binary floating point cannot hold exactly.
SettingValue variedValue(const ThemeSettingDescriptor &setting, int index)
{
    const SettingType &type = *setting.type;
    // A nullable setting with a non-null default gets null at even indexes, so null values
    // round-trip too.
    if (type.nullable && !std::holds_alternative<std::monostate>(setting.defaultValue)
        && index % 2 == 0)
        return SettingValue {};
    // A ranged setting gets a value inside its range.
    if (const auto *range = themeSettingRange(QLatin1String(setting.key))) {
        if (type.alternative == settingTypeOf<int>().alternative) {
            // For an int range, span counts the allowed values, both limits included; for example,
            // min 0 and max 40 give a span of 41.
            const auto span = std::int64_t(range->max - range->min) + 1;
            const auto pick = [&](int shift) {
                // Cycles through the range by index; index 45 in a 0 to 40 range gives 45 % 41 =
                // 4.
                return SettingValue {std::int64_t(range->min) + (index + shift) % span};
            };
            // If the pick equals the default, the next value in the cycle is used, so every
            // setting changes.
            return pick(0) == setting.defaultValue ? pick(1) : pick(0);
        }
        // The fraction always lies in [0, 1), so the value stays within the range; index 2 gives
        // 0.2 + 1/3 = 0.5333, which in a range of -1 to 1 becomes 0.0667.
        const double fraction = std::fmod(0.1 * index + 1.0 / 3.0, 1.0);
        return SettingValue {range->min + (range->max - range->min) * fraction};
    }
    // Unranged numbers and colours get values that grow with the index, so neighbouring settings
    // never share one.
    if (type.alternative == settingTypeOf<int>().alternative)
        return SettingValue {std::int64_t(100 + index)};
    if (type.alternative == settingTypeOf<double>().alternative)
        return SettingValue {0.1 * index + 1.0 / 3.0};
    if (type.alternative == settingTypeOf<ArgbColor>().alternative)
        return SettingValue {ArgbColor(0x80000000u + std::uint32_t(index) * 7919u)};
    // Every other type, such as bool or an enum, takes the support helper's non-default value.
    return nonDefaultValue(setting);
}

// Catalogue values in catalogue order, so two snapshots compare position by position.
std::vector<SettingValue> catalogueValues(const ThemeController &controller)
{
    std::vector<SettingValue> values;
    for (const auto &setting : ThemeSettingCatalogue::all())
        values.push_back(setting.get(controller));
    return values;
}

class ThemeFileTest : public ::testing::Test
{
protected:
    ThemeFileTest()
    {
        // Loads before connecting the counter, so the load is not counted.
        controller.loadAll();
        QObject::connect(&controller, &ThemeController::changed, [this] { ++notifications; });
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    void writeText(const QString &file, const QByteArray &text) const
    {
        QFile f(file);
        // An ASSERT inside a void helper returns from the helper only, not from the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Reads and applies a file as the import does.
    ThemeFileContents import(const QString &file)
    {
        QByteArray bytes;
        QJsonObject json;
        ThemeFileContents contents;
        // Each step runs only if the one before refused nothing, and settings are applied only
        // when no step refused.
        contents.refusal = readThemeFileBytes(file, bytes);
        if (!contents.refusal)
            contents.refusal = parseThemeFileObject(bytes, json);
        if (contents.refusal)
            return contents;
        // Replaces the contents wholesale with what themeFileContents gives, refusal included.
        contents = themeFileContents(json);
        if (!contents.refusal)
            controller.applySettings(contents.changes);
        return contents;
    }

    QTemporaryDir dir;
    TestBox box;
    // Built from box.service(), so box must be declared before it: members are constructed in
    // declaration order.
    ThemeController controller {box.service()};
    int notifications = 0;
};

// Export, reset (or a fresh program), import: every setting of the catalogue is back, exactly.
TEST_F(ThemeFileTest, ExportThenImportRestoresEverySetting)
{
    // Each setting gets a different index, hence a different value.
    int index = 0;
    std::vector<ThemeSettingChange> changes;
    for (const auto &setting : ThemeSettingCatalogue::all())
        changes.push_back({&setting, variedValue(setting, index++)});
    controller.applySettings(changes);
    const auto exported = catalogueValues(controller);
    // The exported snapshot is taken before writing, from the controller's own values.
    ASSERT_TRUE(writeThemeFile(controller, path("theme.json")));

    // Two rounds: import into the same controller after a reset, and into a fresh controller on a
    // box of its own.
    for (const bool freshProgram : {false, true}) {
        SCOPED_TRACE(freshProgram ? "fresh program" : "after reset");
        TestBox otherBox;
        ThemeController fresh(otherBox.service());
        fresh.loadAll();
        ThemeController &target = freshProgram ? fresh : controller;
        if (!freshProgram)
            controller.resetAllToDefaults();
        // The target must differ from the export before the import, or the round trip would prove
        // nothing.
        ASSERT_NE(catalogueValues(target), exported);
        QByteArray bytes;
        QJsonObject json;
        ASSERT_FALSE(readThemeFileBytes(path("theme.json"), bytes));
        ASSERT_FALSE(parseThemeFileObject(bytes, json));
        const auto contents = themeFileContents(json);
        EXPECT_TRUE(contents.problems.empty());
        notifications = 0;
        target.applySettings(contents.changes);
        // Compares by value, not by text, so a double that came back even one bit off fails.
        const auto imported = catalogueValues(target);
        for (std::size_t i = 0; i < exported.size(); ++i)
            EXPECT_EQ(imported[i], exported[i])
                << ThemeSettingCatalogue::all()[i].key << ": " << describeSettingValue(imported[i])
                << " vs " << describeSettingValue(exported[i]);
        // Only the fixture's controller has the counter connected, so the single notification for
        // the whole import is checked in the reset round only.
        if (!freshProgram)
            EXPECT_EQ(notifications, 1);
    }
}

TEST_F(ThemeFileTest, FileHoldsStorageKeysAndTextForms)
{
    // The action colour is exported under the snack bar background key.
    controller.setThemeMode(ThemeMode::dark);
    controller.setSnackBarActionSchemeColor(SchemeColor::tertiary);
    ASSERT_TRUE(writeThemeFile(controller, path("theme.json")));
    QFile f(path("theme.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(json.value("version").toInt(), kThemeFileVersion);
    const QJsonObject settings = json.value("settings").toObject();
    // One entry per catalogue setting; values are written as strings, null as the text "null" and
    // ints as decimal text.
    EXPECT_EQ(settings.size(), qsizetype(ThemeSettingCatalogue::all().size()));
    EXPECT_EQ(settings.value("themeMode").toString(), "dark");
    EXPECT_EQ(settings.value("snackBarBackgroundSchemeColor").toString(), "tertiary");
    EXPECT_FALSE(settings.contains("snackBarActionSchemeColor"));
    EXPECT_EQ(settings.value("customPrimaryLight").toString(), "0xFF004881");
    EXPECT_EQ(settings.value("tapTargetSize").toString(), "null");
    EXPECT_EQ(settings.value("blendLevelLight").toString(), "10");
}

// Each bad entry is listed with its kind and skipped; the good entries of the same file apply.
TEST_F(ThemeFileTest, BadEntriesAreListedAndSkipped)
{
    struct Case
    {
        const char *key;
        const char *json; // the entry's JSON value
        ThemeFileProblem::Kind kind;
    };
    // Unknown keys, including the action colour's own name, are UnknownKey; a value of the wrong
    // JSON shape, or text that is not of the type, is WrongType; a value of the right form but
    // outside what the type holds, such as an unnamed enum member, an int beyond int or a
    // nine-digit colour, is OutOfRange. null for a non-nullable setting is WrongType.
    const Case cases[] = {
        {"noSuchSetting", "\"true\"", ThemeFileProblem::UnknownKey},
        {"snackBarActionSchemeColor", "\"primary\"", ThemeFileProblem::UnknownKey},
        {"themeMode", "[1]", ThemeFileProblem::WrongType},
        {"themeMode", "3", ThemeFileProblem::WrongType},
        {"themeMode", "\"twilight\"", ThemeFileProblem::OutOfRange},
        {"useSubThemes", "\"yes\"", ThemeFileProblem::WrongType},
        {"useSubThemes", "null", ThemeFileProblem::WrongType},
        {"blendLevelLight", "\"twelve\"", ThemeFileProblem::WrongType},
        {"blendLevelLight", "1.5", ThemeFileProblem::WrongType},
        {"blendLevelLight", "\"99999999999\"", ThemeFileProblem::OutOfRange},
        {"appBarOpacityLight", "{}", ThemeFileProblem::WrongType},
        {"surfaceTintLight", "\"red\"", ThemeFileProblem::WrongType},
        {"surfaceTintLight", "\"0x1FF004881\"", ThemeFileProblem::OutOfRange},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.json);
        const auto before = catalogueValues(controller);
        // The file has the bad entry and one good entry, blendLevelDark at 33.
        writeText(path("bad.json"),
                  QByteArray(R"({"format":"quillary-theme","version":1,"settings":{")") + c.key
                      + "\":" + c.json + R"(,"blendLevelDark":33}})");
        notifications = 0;
        const auto contents = import(path("bad.json"));
        ASSERT_FALSE(contents.refusal);
        ASSERT_EQ(contents.problems.size(), 1u);
        EXPECT_EQ(contents.problems[0].kind, c.kind);
        EXPECT_EQ(contents.problems[0].key, QLatin1String(c.key));
        EXPECT_TRUE(contents.problems[0].detail.contains(QLatin1String(c.key)));
        EXPECT_EQ(controller.blendLevelDark(), 33);
        auto after = catalogueValues(controller);
        // The index of blendLevelDark in the catalogue, taken by pointer difference, so its value
        // can be copied over and every other setting compared unchanged.
        const auto *dark = ThemeSettingCatalogue::find(QStringLiteral("blendLevelDark"));
        after[dark - ThemeSettingCatalogue::all().data()]
            = before[dark - ThemeSettingCatalogue::all().data()];
        EXPECT_EQ(after, before) << "only the good entry changes";
        // Moves blendLevelDark off 33 so the next case's import must set it again.
        controller.setBlendLevelDark(15);
    }
}

// Each ranged setting names a number setting of the catalogue whose default lies in its range.
TEST(ThemeSettingRanges, NameNumberSettingsWithDefaultsInRange)
{
    // Every range must name a catalogue setting, with min below max and a default inside it, or a
    // null default on a nullable setting.
    for (const auto &range : themeSettingRanges()) {
        SCOPED_TRACE(range.key);
        const auto *setting = ThemeSettingCatalogue::find(QLatin1String(range.key));
        ASSERT_NE(setting, nullptr);
        // The descriptor's key text must equal the range's key.
        EXPECT_STREQ(setting->key, range.key);
        EXPECT_LT(range.min, range.max);
        const SettingValue &def = setting->defaultValue;
        if (const auto *whole = std::get_if<std::int64_t>(&def))
            EXPECT_TRUE(range.contains(double(*whole)));
        else if (const auto *real = std::get_if<double>(&def))
            EXPECT_TRUE(range.contains(*real));
        else
            EXPECT_TRUE(setting->type->nullable && std::holds_alternative<std::monostate>(def))
                << "a ranged setting holds a number or nothing";
    }
    // A setting without a range gives nullptr.
    EXPECT_EQ(themeSettingRange(QStringLiteral("appBarStyleLight")), nullptr);
}

// Ranged values: inside and at the limits they apply, beyond them they are listed as out of
// range with their key and skipped, the rest of the file still applying.
TEST_F(ThemeFileTest, RangedValuesOutsideTheirRangeAreSkipped)
{
    struct Case
    {
        const char *key;
        const char *json;
        bool inRange;
        SettingValue applied; // the setting's value afterwards when in range
    };
    // The limits are inclusive; numbers may come as JSON numbers or as text, and text is
    // range-checked once parsed; null passes for a nullable ranged setting.
    const Case cases[] = {
        {"dynamicContrastLevel", "5", false, {}},
        {"dynamicContrastLevel", "1.0001", false, {}},
        {"dynamicContrastLevel", "\"-1.5\"", false, {}},
        {"dynamicContrastLevel", "-1", true, SettingValue {-1.0}},
        {"dynamicContrastLevel", "1", true, SettingValue {1.0}},
        {"dynamicContrastLevel", "0.5", true, SettingValue {0.5}},
        {"blendLevelLight", "1000", false, {}},
        {"blendLevelLight", "41", false, {}},
        {"blendLevelLight", "40", true, SettingValue {std::int64_t(40)}},
        {"blendLevelDark", "-7", false, {}},
        {"blendLevelDark", "0", true, SettingValue {std::int64_t(0)}},
        {"schemeIndex", "-5", false, {}},
        {"schemeIndex", "100000", false, {}},
        {"schemeIndex", "71", false, {}},
        {"schemeIndex", "70", true, SettingValue {std::int64_t(70)}},
        {"schemeIndex", "0", true, SettingValue {std::int64_t(0)}},
        {"usedFlexToneSetup", "99", false, {}},
        {"usedFlexToneSetup", "21", false, {}},
        {"usedFlexToneSetup", "20", true, SettingValue {std::int64_t(20)}},
        {"usedColors", "-3", false, {}},
        {"usedColors", "0", false, {}},
        {"usedColors", "1", true, SettingValue {std::int64_t(1)}},
        {"toDarkMethodLevel", "101", false, {}},
        {"toDarkMethodLevel", "100", true, SettingValue {std::int64_t(100)}},
        {"appBarOpacityLight", "7", false, {}},
        {"appBarOpacityLight", "-0.01", false, {}},
        {"appBarOpacityLight", "\"0.85\"", true, SettingValue {0.85}},
        {"appBarOpacityLight", "0", true, SettingValue {0.0}},
        {"defaultRadius", "-1e9", false, {}},
        {"defaultRadius", "100.5", false, {}},
        {"defaultRadius", "100", true, SettingValue {100.0}},
        {"defaultRadius", "null", true, SettingValue {}},
        {"thinBorderWidth", "0.4", false, {}},
        {"thinBorderWidth", "0.5", true, SettingValue {0.5}},
        {"drawerWidth", "199", false, {}},
        {"drawerWidth", "500", true, SettingValue {500.0}},
        {"inputDecoratorBackgroundAlphaDark", "256", false, {}},
        {"inputDecoratorBackgroundAlphaDark", "255", true, SettingValue {std::int64_t(255)}},
        {"popupMenuBorderRadius", "13", false, {}},
        {"inputDecoratorPaddingTop", "32", true, SettingValue {32.0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.json);
        const auto *setting = ThemeSettingCatalogue::find(QLatin1String(c.key));
        ASSERT_NE(setting, nullptr);
        // Start from an in-range value that differs from every case's value.
        const ThemeSettingRange *range = themeSettingRange(QLatin1String(c.key));
        ASSERT_NE(range, nullptr);
        const bool whole = setting->type->alternative == settingTypeOf<int>().alternative;
        // An int starts one below the rounded midpoint, and a double a third of the way up; a
        // range of 0 to 70 gives floor(35 + 0.5) - 1 = 34.
        const double middle = whole ? std::floor((range->min + range->max) / 2 + 0.5) - 1
                                    : range->min + (range->max - range->min) / 3;
        // Set without notification, as only the value matters here.
        setting->set(controller,
                     whole ? SettingValue {std::int64_t(middle)} : SettingValue {middle}, false);
        const SettingValue before = setting->get(controller);
        // The start value must differ from the expected result, so an in-range case proves that
        // its value was applied.
        ASSERT_NE(before, c.applied);

        writeText(path("ranged.json"),
                  QByteArray(R"({"format":"quillary-theme","version":1,"settings":{")") + c.key
                      + "\":" + c.json + R"(,"blendOnLevelLight":17}})");
        // blendOnLevelLight is moved to 0 first, so reading 17 afterwards proves that the good
        // entry applied.
        controller.setBlendOnLevelLight(0);
        const auto contents = import(path("ranged.json"));
        ASSERT_FALSE(contents.refusal);
        EXPECT_EQ(controller.blendOnLevelLight(), 17) << "the good entry applies";
        if (c.inRange) {
            EXPECT_TRUE(contents.problems.empty());
            EXPECT_EQ(setting->get(controller), c.applied)
                << describeSettingValue(setting->get(controller));
        } else {
            ASSERT_EQ(contents.problems.size(), 1u);
            EXPECT_EQ(contents.problems[0].kind, ThemeFileProblem::OutOfRange);
            EXPECT_EQ(contents.problems[0].key, QLatin1String(c.key));
            EXPECT_TRUE(contents.problems[0].detail.contains(QLatin1String(c.key)));
            EXPECT_EQ(setting->get(controller), before) << "the value is not applied";
        }
    }
}

TEST_F(ThemeFileTest, UnusableFilesAreRefusedWhole)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        ThemeFileRefusal refusal;
    };
    // Each file must be refused whole: the padding alone goes over kThemeFileMaxBytes, and version
    // 2 is newer than the code reads.
    const Case cases[] = {
        {"not JSON", "themeMode=dark\n", ThemeFileRefusal::NotJson},
        {"truncated", R"({"format":"quillary-theme","version":1,"settings":{"themeMode":"da)",
         ThemeFileRefusal::NotJson},
        {"array", "[1,2]", ThemeFileRefusal::NotThemeFile},
        {"other object", R"({"themeMode":"dark"})", ThemeFileRefusal::NotThemeFile},
        {"newer", R"({"format":"quillary-theme","version":2,"settings":{"themeMode":"dark"}})",
         ThemeFileRefusal::NewerVersion},
        {"too large",
         QByteArray(
             R"({"format":"quillary-theme","version":1,"settings":{"themeMode":"dark"},"pad":")")
             + QByteArray(kThemeFileMaxBytes, 'x') + "\"}",
         ThemeFileRefusal::TooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeText(path("refused.json"), c.text);
        notifications = 0;
        const auto contents = import(path("refused.json"));
        ASSERT_TRUE(contents.refusal);
        EXPECT_EQ(*contents.refusal, c.refusal);
        EXPECT_TRUE(contents.changes.empty());
        // Nothing applied: themeMode keeps the fixture's loaded value and no notification fires.
        EXPECT_EQ(controller.themeMode(), ThemeMode::system);
        EXPECT_EQ(notifications, 0);
    }
    QByteArray none;
    // A missing file is refused at the read step as Unreadable.
    EXPECT_EQ(readThemeFileBytes(path("missing.json"), none), ThemeFileRefusal::Unreadable);
}

// Writing replaces the target only once the new content is complete.
TEST_F(ThemeFileTest, WriteReplacesAtomically)
{
    writeText(path("theme.json"), "old");
    controller.setThemeMode(ThemeMode::light);
    ASSERT_TRUE(writeThemeFile(controller, path("theme.json")));
    // Only the target remains in the directory after the old content is replaced, with no other
    // file left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"theme.json"});
    QString error;
    // Writing into a missing directory fails and fills in the error text.
    EXPECT_FALSE(writeThemeFile(controller, path("no/such/dir/theme.json"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
