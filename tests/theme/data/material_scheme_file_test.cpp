/*
 * Tests reading and writing colour-scheme files in the builder's JSON layout against a
 * ThemeController. Helpers turn colours into six-digit upper-case hex and back. They also compare
 * the sixteen main light and dark roles of the scheme in effect with a file's "schemes" entries.
 * One test imports a hand-written builder file after scrambling the settings. Another exports from
 * a seeded controller, checks the six contrast variants against engine::dynamicSchemes for the
 * exported seed, then imports into a scrambled target and exports again. The rest check how
 * unreadable colours are reported and how readAnyThemeFile tells the two layouts from an unrelated
 * JSON file.
 */
#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/material_scheme_file.h"
#include "theme/data/theme_builders.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/theme_setting_catalogue.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillary;
using engine::Argb;
using ERole = engine::SchemeColor;

namespace {

// The colour roles that an imported file fixes, light and dark.
constexpr ERole kMainRoles[] = {
    ERole::primary,   ERole::onPrimary,   ERole::primaryContainer,   ERole::onPrimaryContainer,
    ERole::secondary, ERole::onSecondary, ERole::secondaryContainer, ERole::onSecondaryContainer,
    ERole::tertiary,  ERole::onTertiary,  ERole::tertiaryContainer,  ERole::onTertiaryContainer,
    ERole::error,     ERole::onError,     ERole::errorContainer,     ERole::onErrorContainer,
};

// Masks to the low 24 bits to drop alpha, pads to six hex digits and upper-cases, so 0xFF6750A4
// gives "#6750A4", the form the file stores.
QString hex(Argb argb)
{
    return QStringLiteral("#%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

// Skips the first character (the '#'), parses the rest as hex and forces full alpha; text that
// does not parse gives 0, so the result is then 0xFF000000.
Argb fromHex(const QJsonValue &value)
{
    return 0xFF000000u | value.toString().mid(1).toUInt(nullptr, 16);
}

// Builds the light or dark scheme the controller currently yields, passing a default-constructed
// ThemeColor, and flattens it to a ColorScheme so roles can be looked up.
engine::ColorScheme schemeInEffect(const ThemeController &c, bool light)
{
    return (light ? flexColorSchemeLight(c, ThemeColor()) : flexColorSchemeDark(c, ThemeColor()))
        .toScheme();
}

// Settings that change the main colours when left alone.
void scramble(SettingsFixture &settings)
{
    // These cover the scheme index, key colour seeding, swaps, keep flags, tone setup, contrast,
    // used colours, blends and the engine path switch; an import must win over all of them for the
    // main roles to match the file.
    settings.set({{"schemeIndex", "7"},
                  {"useKeyColors", "false"},
                  {"swapPrimaryAndSecondaryLightColors", "true"},
                  {"swapPrimaryAndSecondaryDarkColors", "true"},
                  {"keepPrimary", "true"},
                  {"keepDarkTertiaryContainer", "true"},
                  {"usedFlexToneSetup", "14"},
                  {"dynamicContrastLevel", "0.5"},
                  {"expressiveOnContainer", "true"},
                  {"usedColors", "2"},
                  {"blendLevelLight", "30"},
                  {"blendOnLevelDark", "30"},
                  {"useFlexColorScheme", "false"}});
}

// ASSERT_FALSE in a void helper returns from this helper only, so after a refusal the calling test
// still runs its role comparison; problems are only an expectation and do not stop the import.
void import(ThemeController &controller, const QJsonObject &json)
{
    const ThemeFileContents contents = materialSchemeFileContents(json);
    ASSERT_FALSE(contents.refusal);
    EXPECT_TRUE(contents.problems.empty());
    // Only the parsed changes reach the controller, applied as one batch; the JSON is not
    // consulted again.
    controller.applySettings(contents.changes);
}

// Roles are looked up in the file by the engine's own role names, so the file's keys must match
// schemeColorName exactly; a missing key reads as an empty string and fails the comparison.
void expectMainRolesOf(const ThemeController &controller, const QJsonObject &json)
{
    const QJsonObject schemes = json.value("schemes").toObject();
    for (const bool light : {true, false}) {
        const auto scheme = schemeInEffect(controller, light);
        const QJsonObject file = schemes.value(light ? "light" : "dark").toObject();
        for (const ERole role : kMainRoles) {
            const auto name = QString::fromLatin1(engine::schemeColorName(role));
            // The streamed text names the mode and the role, so a failure shows which of the 32
            // comparisons broke.
            EXPECT_EQ(hex(scheme.color(role)), file.value(name).toString())
                << (light ? "light " : "dark ") << name.toStdString();
        }
    }
}

// A file as the scheme builder writes it for the seed 0xFF6750A4 (its main roles).
QJsonObject builderFile()
{
    // Only the light and dark schemes are filled in, with surface as an extra key outside
    // kMainRoles; there are no contrast variants and the palettes are empty.
    const char *text = R"({
      "description": "TYPE: CUSTOM",
      "seed": "#6750A4",
      "coreColors": {"primary": "#6750A4"},
      "extendedColors": [],
      "schemes": {
        "light": {"primary": "#65558F", "onPrimary": "#FFFFFF", "primaryContainer": "#E9DDFF",
          "onPrimaryContainer": "#201047", "secondary": "#625B71", "onSecondary": "#FFFFFF",
          "secondaryContainer": "#E8DEF8", "onSecondaryContainer": "#1E192B",
          "tertiary": "#7E5260", "onTertiary": "#FFFFFF", "tertiaryContainer": "#FFD9E3",
          "onTertiaryContainer": "#31101D", "error": "#BA1A1A", "onError": "#FFFFFF",
          "errorContainer": "#FFDAD6", "onErrorContainer": "#410002", "surface": "#FDF7FF"},
        "dark": {"primary": "#CFBDFE", "onPrimary": "#36275D", "primaryContainer": "#4D3D75",
          "onPrimaryContainer": "#E9DDFF", "secondary": "#CBC2DB", "onSecondary": "#332D41",
          "secondaryContainer": "#4A4458", "onSecondaryContainer": "#E8DEF8",
          "tertiary": "#EFB8C8", "onTertiary": "#4A2532", "tertiaryContainer": "#633B48",
          "onTertiaryContainer": "#FFD9E3", "error": "#FFB4AB", "onError": "#690005",
          "errorContainer": "#93000A", "onErrorContainer": "#FFDAD6", "surface": "#141218"}
      },
      "palettes": {}
    })";
    // fromJson gives a null document on a parse error, whose object() is empty, so a broken
    // literal shows up as role mismatches rather than a crash.
    return QJsonDocument::fromJson(text).object();
}

// Importing the builder's file makes the main roles in effect those of the file, whatever the
// settings were before.
TEST(MaterialSchemeFile, ImportedBuilderFileFixesTheMainRoles)
{
    SettingsFixture settings;
    scramble(settings);
    import(settings.controller(), builderFile());
    // The expected values are parsed again from the same text that was imported, so the file alone
    // defines what must be in effect.
    expectMainRolesOf(settings.controller(), builderFile());
}

// Export → import elsewhere: the core colours come back, the main roles follow, and every
// scheme of the file is the engine's for the same seed.
TEST(MaterialSchemeFile, ExportRoundTripsCoreColoursAndMatchesTheEngine)
{
    // A seed of zero means the case does not pin the seed; it is then only checked against
    // coreColors.primary.
    struct Case
    {
        const char *name;
        std::vector<std::pair<const char *, const char *>> settings;
        Argb seed;
    };
    // Index 70, the custom scheme in the coverage test's routes, pins seed 0xFF004881; index 40
    // leaves the seed to whatever the export reports.
    const Case cases[] = {
        {"seeded custom",
         {{"schemeIndex", "70"}, {"useKeyColors", "true"}, {"usedFlexToneSetup", "0"}},
         0xFF004881},
        {"seeded predefined", {{"schemeIndex", "40"}, {"useKeyColors", "true"}}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture source;
        for (const auto &[key, value] : c.settings)
            source.set(key, value);
        // The export is the only source of truth below: the seed, the schemes and the palette
        // sample are all read back from this JSON.
        const QJsonObject json = materialSchemeFileJson(source.controller());
        const Argb seed = fromHex(json.value("seed"));
        if (c.seed)
            EXPECT_EQ(seed, c.seed);
        EXPECT_EQ(fromHex(json.value("coreColors").toObject().value("primary")), seed);

        // Only the source colour is set; contrastLevel is filled in per variant, and the remaining
        // options keep their defaults, so the file's schemes must equal the engine's default
        // result for that seed.
        engine::DynamicSchemeOptions options {.sourceColor = seed};
        const QJsonObject schemes = json.value("schemes").toObject();
        // Each file key names a mode and a contrast level: 0.0 standard, 0.5 medium, 1.0 high;
        // dynamicSchemes yields both modes for a level and the flag picks one.
        const struct
        {
            const char *name;
            double level;
            bool light;
        } variants[] = {{"light", 0.0, true},
                        {"dark", 0.0, false},
                        {"light-medium-contrast", 0.5, true},
                        {"dark-medium-contrast", 0.5, false},
                        {"light-high-contrast", 1.0, true},
                        {"dark-high-contrast", 1.0, false}};
        for (const auto &v : variants) {
            options.contrastLevel = v.level;
            const auto pair = engine::dynamicSchemes(options);
            const auto &expected = v.light ? pair.light : pair.dark;
            const QJsonObject scheme = schemes.value(v.name).toObject();
            for (const ERole role : kMainRoles) {
                const auto name = QString::fromLatin1(engine::schemeColorName(role));
                EXPECT_EQ(scheme.value(name).toString(), hex(expected.color(role)))
                    << v.name << " " << name.toStdString();
            }
        }
        // Reset to standard contrast, since the loop left it at 1.0; only tone 40 of the primary
        // palette is sampled.
        options.contrastLevel = 0;
        EXPECT_EQ(json.value("palettes").toObject().value("primary").toObject().value("40"),
                  hex(engine::dynamicPalettes(options).primary.tone(40)));

        // A fresh, scrambled controller stands in for the other side, so the main roles must come
        // from the file and not from shared defaults.
        SettingsFixture target;
        scramble(target);
        import(target.controller(), json);
        expectMainRolesOf(target.controller(), json);
        // Exporting again from the target must reproduce the seed and core colours, which closes
        // the round trip the test names.
        const QJsonObject again = materialSchemeFileJson(target.controller());
        EXPECT_EQ(again.value("seed"), json.value("seed"));
        EXPECT_EQ(again.value("coreColors"), json.value("coreColors"));
    }
}

// A non-hex string and a missing key are both listed by dotted JSON path, tertiary first, while
// the file as a whole is still accepted.
TEST(MaterialSchemeFile, UnreadableColoursAreListed)
{
    QJsonObject json = builderFile();
    QJsonObject schemes = json.value("schemes").toObject();
    QJsonObject light = schemes.value("light").toObject();
    light.insert("tertiary", "teal");
    light.remove("error");
    schemes.insert("light", light);
    json.insert("schemes", schemes);
    const ThemeFileContents contents = materialSchemeFileContents(json);
    ASSERT_FALSE(contents.refusal);
    ASSERT_EQ(contents.problems.size(), 2u);
    EXPECT_EQ(contents.problems[0].key, "schemes.light.tertiary");
    EXPECT_EQ(contents.problems[0].kind, ThemeFileProblem::WrongType);
    // For the missing colour only the key is asserted; its kind is left open.
    EXPECT_EQ(contents.problems[1].key, "schemes.light.error");
    // Neither bad role yields a change for its custom light setting, so applying these contents
    // leaves those two settings alone.
    for (const auto &change : contents.changes) {
        EXPECT_STRNE(change.setting->key, "customTertiaryLight");
        EXPECT_STRNE(change.setting->key, "customErrorLight");
    }
}

// Either layout is recognised from the file's content.
TEST(MaterialSchemeFile, ReadsBothLayoutsFromFiles)
{
    // QTemporaryDir removes its directory and the three files when it goes out of scope at the end
    // of the test.
    QTemporaryDir dir;
    SettingsFixture settings;
    settings.set("blendLevelDark", "21");
    const QString own = dir.filePath("own.json");
    const QString builder = dir.filePath("builder.json");
    ASSERT_TRUE(writeThemeFile(settings.controller(), own));
    ASSERT_TRUE(writeMaterialSchemeFile(settings.controller(), builder));
    const auto ownContents = readAnyThemeFile(own);
    ASSERT_FALSE(ownContents.refusal);
    // The own layout carries every catalogue setting while the builder layout maps to fewer, so
    // the change counts show which reader handled each file.
    EXPECT_EQ(ownContents.changes.size(), ThemeSettingCatalogue::all().size());
    const auto builderContents = readAnyThemeFile(builder);
    ASSERT_FALSE(builderContents.refusal);
    EXPECT_LT(builderContents.changes.size(), ThemeSettingCatalogue::all().size());
    QFile other(dir.filePath("other.json"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The file has a "schemes" object with an empty light scheme and nothing else, and it must be
    // refused as NotThemeFile rather than read as a builder file with empty schemes.
    other.write(R"({"schemes": {"light": {}}})");
    other.close();
    EXPECT_EQ(readAnyThemeFile(other.fileName()).refusal, ThemeFileRefusal::NotThemeFile);
}

} // namespace
