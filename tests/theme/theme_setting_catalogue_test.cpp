/*
 * Checks ThemeSettingCatalogue against documentedSettings(): order, count, uniqueness, type names,
 * nullability and defaults, the keys whose property name differs, and the roles of custom colours.
 * The fixture wires a ThemeController to a RecordingThemeService over a TestBox, loads every
 * setting, then counts changed signals. This lets applySettingFromString be checked for what it
 * saves, what the catalogue getter then returns and how many notifications fire. Rejected input
 * must produce a fixed error text, no save and no notification.
 */
#include "tests/theme/theme_test_support.h"
#include "theme/theme_controller.h"
#include "theme/theme_setting_catalogue.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using namespace quillary;

namespace {

// The documented type wording → (type name, nullable).
std::pair<std::string, bool> expectedType(const QString &documented)
{
    // Maps documented type wording to the catalogue's type name.
    static const QHash<QString, std::string> names = {
        {"theme mode", "ThemeMode"},
        {"VisualDensityEnum", "VisualDensityEnum"},
        {"tap target size", "MaterialTapTargetSize"},
        {"boolean", "bool"},
        {"AdaptiveResponse", "AdaptiveResponse"},
        {"SplashTypeEnum", "SplashTypeEnum"},
        {"predefined scheme", "FlexScheme"},
        {"integer", "int"},
        {"number", "double"},
        {"scaffold base colour", "FlexScaffoldBaseColor"},
        {"colour role", "SchemeColor"},
        {"surface blend mode", "FlexSurfaceMode"},
        {"fixed colour style", "FlexFixedColorStyle"},
        {"text-field border type", "FlexInputBorderType"},
        {"list tile style", "ListTileStyle"},
        {"list tile title alignment", "ListTileTitleAlignment"},
        {"list tile control affinity", "ListTileControlAffinity"},
        {"app bar colour style", "FlexAppBarStyle"},
        {"tab bar style", "FlexTabBarStyle"},
        {"tab indicator size", "TabBarIndicatorSize"},
        {"tab alignment", "TabAlignment"},
        {"tab indicator animation", "TabIndicatorAnimation"},
        {"clip behaviour", "Clip"},
        {"system navigation bar style", "FlexSystemNavBarStyle"},
        {"navigation bar label behaviour", "NavigationDestinationLabelBehavior"},
        {"navigation rail label type", "NavigationRailLabelType"},
        {"slider indicator shape", "FlexSliderIndicatorType"},
        {"slider indicator visibility", "ShowValueIndicator"},
        {"colour", "Color"},
    };
    QString base = documented;
    // A trailing " or null" marks a nullable type. For example, "colour role or null" becomes
    // "colour role", then SchemeColor with nullable true.
    const bool nullable = base.endsWith(" or null");
    if (nullable)
        base.chop(8);
    // Unknown wording is flagged here and yields an empty name, so the caller's name comparison
    // fails as well.
    EXPECT_TRUE(names.contains(base)) << documented.toStdString();
    return {names.value(base), nullable};
}

class ThemeSettingCatalogueTest : public ::testing::Test
{
protected:
    ThemeSettingCatalogueTest()
        : recorder(box.service())
        , controller(recorder)
    {
        // The connection is made after loadAll, so notifications caused by the initial load are
        // not counted.
        controller.loadAll();
        QObject::connect(&controller, &ThemeController::changed, [this] { ++notifications; });
    }

    // Declaration order matters: the constructor builds recorder from box's service and controller
    // from recorder, so box must be constructed first.
    TestBox box;
    RecordingThemeService recorder;
    ThemeController controller;
    int notifications = 0;
};

} // namespace

TEST(ThemeSettingCatalogue, HoldsTheDocumented370KeysInOrderOnce)
{
    const auto documented = documentedSettings();
    ASSERT_EQ(documented.size(), 370u);
    const auto catalogue = ThemeSettingCatalogue::all();
    ASSERT_EQ(catalogue.size(), documented.size());
    QSet<QString> unique;
    // Comparing position by position catches reordering, and the set below catches duplicate keys.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(QLatin1String(catalogue[i].key), documented[i].key) << "position " << i;
        unique << QLatin1String(catalogue[i].key);
    }
    EXPECT_EQ(unique.size(), 370);
}

TEST(ThemeSettingCatalogue, TypesNullabilityAndDefaultsMatchTheDocumentation)
{
    for (const auto &doc : documentedSettings()) {
        SCOPED_TRACE(doc.key.toStdString());
        const auto *setting = ThemeSettingCatalogue::find(doc.key);
        ASSERT_NE(setting, nullptr);
        const auto [name, nullable] = expectedType(doc.type);
        EXPECT_EQ(std::string(setting->type->name), name);
        EXPECT_EQ(setting->type->nullable, nullable);
        // The documented default text is parsed with the catalogue's own type and must equal the
        // stored default.
        const auto expected = parseSettingValue(*setting->type, doc.defaultValue.toStdString());
        ASSERT_TRUE(expected);
        EXPECT_EQ(setting->defaultValue, *expected);
    }
}

TEST(ThemeSettingCatalogue, FivePropertiesAreNamedApartFromTheirKeys)
{
    const QHash<QString, QString> deviating = {
        {"adaptiveRadius", "adaptiveResponseRadius"},
        {"adaptiveSplash", "adaptiveResponseSplash"},
        {"inputDecoratorPrefixIconSchemeColor", "inputDecoratorPrefixIconLightSchemeColor"},
        {"inputDecoratorSuffixIconSchemeColor", "inputDecoratorSuffixIconLightSchemeColor"},
        {"snackBarBackgroundSchemeColor", "snackBarActionSchemeColor"},
    };
    for (const auto &setting : ThemeSettingCatalogue::all()) {
        const QString key = QLatin1String(setting.key);
        // Every key not in the table must use its own name as the property name.
        EXPECT_EQ(QLatin1String(setting.property), deviating.value(key, key)) << setting.key;
    }
    // Looking up the property name snackBarActionSchemeColor finds the same entry as its key,
    // while a near-miss finds nothing.
    EXPECT_EQ(ThemeSettingCatalogue::find(u"snackBarActionSchemeColor"),
              ThemeSettingCatalogue::find(u"snackBarBackgroundSchemeColor"));
    EXPECT_EQ(ThemeSettingCatalogue::find(u"snackBarActionSchemeColorX"), nullptr);
}

TEST(ThemeSettingCatalogue, CustomColoursHaveTheirOwnRoles)
{
    QStringList darkRefs, custom;
    for (const auto &setting : ThemeSettingCatalogue::all()) {
        if (setting.role == ThemeSettingRole::DarkRef)
            darkRefs << setting.key;
        else if (setting.role == ThemeSettingRole::Custom)
            custom << setting.key;
    }
    // Exactly three dark-reference keys are expected, in catalogue order.
    EXPECT_EQ(
        darkRefs,
        (QStringList {"customPrimaryDarkRef", "customSecondaryDarkRef", "customTertiaryDarkRef"}));
    // 19 settings have the Custom role, and each key must start with "custom".
    EXPECT_EQ(custom.size(), 19);
    for (const auto &key : custom)
        EXPECT_TRUE(key.startsWith("custom")) << key.toStdString();
    EXPECT_EQ(ThemeSettingCatalogue::find(u"customUsesDarkColorsForSeed")->role,
              ThemeSettingRole::SeedFlag);
}

TEST_F(ThemeSettingCatalogueTest, AppliesTextThroughTheSetters)
{
    struct Case
    {
        const char *key;
        const char *text;
        const char *storedKey;
        SettingValue expected;
    };
    // Accepted text forms include a bare enum name or Type.name, 0xAARRGGBB colours, whole and
    // decimal numbers, and "null" for nullable settings. The last case applies by property name
    // and saves under the real key.
    const Case cases[] = {
        {"usedScheme", "shadZinc", "usedScheme", SettingValue {FlexScheme::shadZinc}},
        {"themeMode", "ThemeMode.dark", "themeMode", SettingValue {ThemeMode::dark}},
        {"surfaceTintLight", "0xFF112233", "surfaceTintLight",
         SettingValue {ArgbColor(0xFF112233)}},
        {"customPrimaryLight", "0x80ABCDEF", "customPrimaryLight",
         SettingValue {ArgbColor(0x80ABCDEF)}},
        {"useMaterial3", "false", "useMaterial3", SettingValue {false}},
        {"blendLevelLight", "12", "blendLevelLight", SettingValue {std::int64_t(12)}},
        {"defaultRadius", "8.5", "defaultRadius", SettingValue {8.5}},
        {"visualDensity", "null", "visualDensity", SettingValue {}},
        {"snackBarActionSchemeColor", "primary", "snackBarBackgroundSchemeColor",
         SettingValue {SchemeColor::primary}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // Saves are cleared per case so exactly one save can be asserted.
        recorder.saves.clear();
        QString error;
        ASSERT_TRUE(applySettingFromString(controller, c.key, c.text, &error))
            << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        ASSERT_EQ(recorder.saves.size(), 1u);
        EXPECT_EQ(recorder.saves[0].key, c.storedKey);
        EXPECT_EQ(recorder.saves[0].value, c.expected);
        // The catalogue getter must read back the value just applied.
        EXPECT_EQ(ThemeSettingCatalogue::find(QLatin1String(c.key))->get(controller), c.expected);
    }
    EXPECT_EQ(controller.usedScheme(), FlexScheme::shadZinc);
    EXPECT_EQ(controller.visualDensity(), std::nullopt);
    // One notification per accepted case gives 9.
    EXPECT_EQ(notifications, 9);
}

TEST_F(ThemeSettingCatalogueTest, RejectsUnknownKeysAndValuesThatDoNotFit)
{
    struct Case
    {
        const char *key;
        const char *text;
        const char *error;
    };
    // Each error names the key, states the expected form and quotes the rejected text. Enum errors
    // list the allowed names.
    const Case cases[] = {
        {"noSuchSetting", "1", "unknown setting \"noSuchSetting\""},
        {"blendLevelLight", "abc", "blendLevelLight: expected a whole number, got \"abc\""},
        {"alignedDropdown", "null", "alignedDropdown: a bool setting cannot be null"},
        {"themeMode", "dusk",
         "themeMode: \"dusk\" is not a ThemeMode (one of: system, light, dark)"},
        {"surfaceTintDark", "red", "surfaceTintDark: expected a colour as 0xAARRGGBB, got \"red\""},
        {"useSubThemes", "1", "useSubThemes: expected true or false, got \"1\""},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(applySettingFromString(controller, c.key, c.text, &error)) << c.key;
        EXPECT_EQ(error.toStdString(), c.error);
    }
    // A rejected value must not reach the store or notify listeners.
    EXPECT_TRUE(recorder.saves.empty());
    EXPECT_EQ(notifications, 0);
}
