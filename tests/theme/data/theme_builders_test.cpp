// The theme builders against the documented examples: scheme choice, dark computation, component
// themes on and off, conversions of the settings on their way into the theme.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/app_color.h"
#include "theme/data/app_const.h"
#include "theme/data/theme_builders.h"
#include "theme/engine/blend.h"
#include "theme/engine/predefined_schemes.h"

#include <gtest/gtest.h>

using namespace quillary;

namespace {

// Tests that build themes from a SettingsFixture, which starts with the catalogue defaults and
// takes settings as text, and check the results at two stages. The first stage is the scheme
// description from flexColorSchemeLight/Dark: it either names a scheme by reference (scheme is
// set) or carries explicit colours (colors is set), and it may hold component-theme data. The
// second stage is the finished ThemeData from flexThemeLight/Dark or themeDataLight/Dark. Each
// test makes its own fixture, so settings never carry over between tests, while later set calls in
// one test add to earlier ones. kBlack is the harmonisation colour passed wherever its value does
// not matter.
constexpr ThemeColor kBlack = 0xFF000000u;

// Without any settings changed, both descriptions name the Material 3 baseline by reference, so
// the built primaries must equal that predefined scheme's light and dark primaries.
TEST(ThemeBuildDefaults, UseMaterialBaselineByReferenceWithComponentThemesAndNotoSans)
{
    SettingsFixture s;
    const ThemeController &c = s.controller();
    for (const FlexColorScheme &d :
         {flexColorSchemeLight(c, kBlack), flexColorSchemeDark(c, kBlack)}) {
        ASSERT_TRUE(d.scheme.has_value());
        EXPECT_EQ(*d.scheme, FlexScheme::materialBaseline);
        EXPECT_FALSE(d.colors.has_value());
        EXPECT_TRUE(d.subThemesData.has_value());
        EXPECT_TRUE(d.useMaterial3);
    }
    const auto &baseline = engine::predefinedScheme(engine::FlexScheme::materialBaseline);
    const ThemeData light = flexThemeLight(c);
    const ThemeData dark = flexThemeDark(c);
    EXPECT_EQ(light.colorScheme.primary(), ThemeColor(baseline.light.primary));
    EXPECT_EQ(dark.colorScheme.primary(), ThemeColor(baseline.dark.primary));
    EXPECT_EQ(light.brightness, Brightness::light);
    EXPECT_EQ(dark.brightness, Brightness::dark);
    for (const ThemeData *t : {&light, &dark}) {
        EXPECT_TRUE(t->componentThemes);
        EXPECT_TRUE(t->useMaterial3);
        EXPECT_EQ(t->fontFamily, QStringLiteral("Noto Sans"));
        // This walks every text style role by casting 0..kTextStyleRoleCount-1, so it relies on
        // the roles being numbered contiguously from 0.
        for (int i = 0; i < kTextStyleRoleCount; ++i) {
            const auto role = TextStyleRole(i);
            EXPECT_EQ(t->textTheme.style(role).fontFamily, QStringLiteral("Noto Sans"));
            EXPECT_EQ(t->textTheme.style(role).fontWeight, AppConst::fontWeight(role));
            EXPECT_EQ(t->primaryTextTheme.style(role).color, t->colorScheme.onPrimary());
        }
    }
    // The loop only compares against AppConst::fontWeight itself, so these two fixed numbers
    // (bodyLarge 400, labelSmall 500) catch a change to the weight table.
    EXPECT_EQ(light.textTheme.bodyLarge().fontWeight, 400);
    EXPECT_EQ(light.textTheme.labelSmall().fontWeight, 500);
}

// One row per schemeIndex. byReference true means the description carries the scheme enum and no
// explicit colours.
struct SchemeIndexCase
{
    int index;
    const char *name; // of AppColor.scheme
    Argb lightPrimary;
    Argb darkPrimary; // 0: computed, checked elsewhere
    bool byReference;
};

class ThemeBuildSchemeIndex : public ::testing::TestWithParam<SchemeIndexCase>
{
};

// The name check ties the index to the scheme AppColor::scheme picks; the primary checks confirm
// the built theme really uses that scheme's colours.
TEST_P(ThemeBuildSchemeIndex, ChoosesTheSchemeAndHowItIsPassed)
{
    const SchemeIndexCase &p = GetParam();
    SettingsFixture s;
    s.set(QStringLiteral("schemeIndex"), QString::number(p.index));
    const ThemeController &c = s.controller();
    EXPECT_EQ(AppColor::scheme(c).name, QString::fromLatin1(p.name));
    const FlexColorScheme light = flexColorSchemeLight(c, kBlack);
    const FlexColorScheme dark = flexColorSchemeDark(c, kBlack);
    EXPECT_EQ(light.scheme.has_value(), p.byReference);
    EXPECT_EQ(dark.scheme.has_value(), p.byReference);
    EXPECT_EQ(light.colors.has_value(), !p.byReference);
    EXPECT_EQ(flexThemeLight(c).colorScheme.primary(), ThemeColor(p.lightPrimary));
    // Index 2 has darkPrimary 0 because its dark set is derived from its light set, which the Red
    // & Blue test below checks.
    if (p.darkPrimary != 0) {
        EXPECT_EQ(flexThemeDark(c).colorScheme.primary(), ThemeColor(p.darkPrimary));
    }
}

// Indices 0 to 2 are example sets passed as colours, index 3 is a predefined scheme passed by
// reference, and indices past the custom one fall back to index 0; the lambda names each case
// "index" plus its index, which stays unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeBuildSchemeIndex,
    ::testing::Values(SchemeIndexCase {0, "Example Midnight", 0xFF00296B, 0xFFB1CFF5, false},
                      SchemeIndexCase {1, "Example Greens", 0xFF065808, 0xFF629F80, false},
                      SchemeIndexCase {2, "Example Red & Blue", 0xFF1145A4, 0, false},
                      SchemeIndexCase {3, "Material default", 0xFF6200EE, 0xFFBB86FC, true},
                      // The last index: the custom colours of the controller.
                      SchemeIndexCase {70, "Custom", 0xFF004881, 0xFF9FC9FF, false},
                      // Beyond the last: the first example.
                      SchemeIndexCase {71, "Example Midnight", 0xFF00296B, 0xFFB1CFF5, false},
                      SchemeIndexCase {500, "Example Midnight", 0xFF00296B, 0xFFB1CFF5, false}),
    [](const auto &info) { return "index" + std::to_string(info.param.index); });

// The list holds the customSchemes() entries plus exactly one more, the last, named
// "Customizable". Predefined scheme i sits at i + kExampleCount, so the examples come first.
TEST(ThemeBuildSchemeList, ExamplesThenPredefinedThenCustomizable)
{
    const auto &schemes = AppColor::schemes();
    ASSERT_EQ(schemes.size(), AppColor::customSchemes().size() + 1);
    EXPECT_EQ(AppColor::customSchemeIndex(), int(schemes.size()) - 1);
    EXPECT_EQ(schemes.back().name, QStringLiteral("Customizable"));
    for (int i = 0; i < engine::kPredefinedSchemeCount; ++i) {
        const auto &predefined = engine::predefinedScheme(engine::FlexScheme(i));
        EXPECT_EQ(schemes[std::size_t(i + AppColor::kExampleCount)].light, predefined.light) << i;
    }
    // The default index 40 is the Material 3 baseline.
    EXPECT_EQ(schemes[40].light,
              engine::predefinedScheme(engine::FlexScheme::materialBaseline).light);
}

// The dark set is the light set with primary and container swapped, then each blended 30% toward
// white. It has no error colour of its own, so the default is used.
TEST(ThemeBuildSchemeList, RedAndBlueDarkIsItsLightSetTurnedDarkAtLevel30)
{
    const FlexSchemeData &redBlue = AppColor::schemes()[2];
    EXPECT_EQ(redBlue.dark.primary,
              engine::blendPercent(redBlue.light.primaryContainer, engine::kWhite, 30.0));
    EXPECT_EQ(redBlue.dark.primaryContainer,
              engine::blendPercent(redBlue.light.primary, engine::kWhite, 30.0));
    EXPECT_FALSE(redBlue.dark.error.has_value());
    EXPECT_TRUE(redBlue.light.swapOnMaterial3);
}

// With useToDarkMethod on, light is still passed by reference, but dark becomes explicit colours
// computed from the baseline's light colours.
TEST(ThemeBuildToDarkMethod, PredefinedLightStaysByReferenceDarkIsComputedFromLight)
{
    SettingsFixture s;
    s.set(QStringLiteral("useToDarkMethod"), QStringLiteral("true"));
    const ThemeController &c = s.controller();
    const FlexColorScheme light = flexColorSchemeLight(c, kBlack);
    const FlexColorScheme dark = flexColorSchemeDark(c, kBlack);
    ASSERT_TRUE(light.scheme.has_value());
    EXPECT_EQ(*light.scheme, FlexScheme::materialBaseline);
    ASSERT_FALSE(dark.scheme.has_value());
    ASSERT_TRUE(dark.colors.has_value());

    const auto &baseline = engine::predefinedScheme(engine::FlexScheme::materialBaseline).light;
    // Level 10 by default, primary and container swapped, the default error colour.
    EXPECT_EQ(dark.colors->primary,
              engine::blendPercent(baseline.primaryContainer, engine::kWhite, 10.0));
    EXPECT_EQ(dark.colors->primaryContainer,
              engine::blendPercent(baseline.primary, engine::kWhite, 10.0));
    EXPECT_FALSE(dark.colors->error.has_value());

    // c refers to the same controller, so dark40 sees these settings. With the swap off, dark
    // primary is the light primary blended 40% toward white.
    s.set({{"toDarkMethodLevel", "40"}, {"toDarkSwapPrimaryAndContainer", "false"}});
    const FlexColorScheme dark40 = flexColorSchemeDark(c, kBlack);
    EXPECT_EQ(dark40.colors->primary, engine::blendPercent(baseline.primary, engine::kWhite, 40.0));
}

// Index 70 is the custom scheme. With the dark-computing method on, its dark primary is replaced
// by a computed one; turning on key colours brings back 0xFF9FC9FF, the dark primary of the
// index-70 row above.
TEST(ThemeBuildToDarkMethod, CustomSchemeKeepsItsDarkColoursWhenSeeding)
{
    SettingsFixture s;
    s.set({{"schemeIndex", "70"}, {"useToDarkMethod", "true"}});
    EXPECT_NE(AppColor::scheme(s.controller()).dark.primary, 0xFF9FC9FFu);
    s.set(QStringLiteral("useKeyColors"), QStringLiteral("true"));
    EXPECT_EQ(AppColor::scheme(s.controller()).dark.primary, 0xFF9FC9FFu);
}

struct DrawerCase
{
    bool useSubThemes;
    bool useMaterial3;
    double width;
};

class ThemeBuildDrawerWidth : public ::testing::TestWithParam<DrawerCase>
{
};

// The drawer width follows both flags: 360 only with component themes off and Material 3 on, and
// 304 in the other rows. Whether component-theme data is present follows useSubThemes.
TEST_P(ThemeBuildDrawerWidth, FollowsComponentThemesAndMaterialVersion)
{
    const DrawerCase &p = GetParam();
    SettingsFixture s;
    s.set({{"useSubThemes", p.useSubThemes ? "true" : "false"},
           {"useMaterial3", p.useMaterial3 ? "true" : "false"}});
    const ThemeData light = flexThemeLight(s.controller());
    const ThemeData dark = flexThemeDark(s.controller());
    EXPECT_EQ(light.componentThemes, p.useSubThemes);
    EXPECT_EQ(light.drawerTheme.width, p.width);
    EXPECT_EQ(dark.drawerTheme.width, p.width);
    EXPECT_EQ(flexColorSchemeLight(s.controller(), kBlack).subThemesData.has_value(),
              p.useSubThemes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThemeBuildDrawerWidth,
                         ::testing::Values(DrawerCase {false, true, 360.0},
                                           DrawerCase {false, false, 304.0},
                                           DrawerCase {true, true, 304.0}));

TEST(ThemeBuildComponentOptions, WithoutComponentThemesComponentSettingsChangeNothing)
{
    SettingsFixture base;
    base.set(QStringLiteral("useSubThemes"), QStringLiteral("false"));
    SettingsFixture changed;
    changed.set({{"useSubThemes", "false"}, {"cardBorderRadius", "30"}, {"chipPaddingTop", "2"}});
    EXPECT_EQ(flexThemeLight(base.controller()), flexThemeLight(changed.controller()));
    EXPECT_EQ(base.controller().useSubThemes(), false);
}

struct ChipCase
{
    const char *useMaterial3;
    EdgePadding expected;
};

class ThemeBuildChipPadding : public ::testing::TestWithParam<ChipCase>
{
};

// Only the top side is set, to 2. EdgePadding reads start, top, end, bottom, so the other three
// sides come from the Material default: 8 under Material 3 and 4 under Material 2.
TEST_P(ThemeBuildChipPadding, UnsetSidesTakeTheMaterialDefault)
{
    SettingsFixture s;
    s.set({{"useMaterial3", GetParam().useMaterial3}, {"chipPaddingTop", "2"}});
    EXPECT_EQ(flexThemeLight(s.controller()).chipTheme.padding, GetParam().expected);
    EXPECT_EQ(flexThemeDark(s.controller()).chipTheme.padding, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThemeBuildChipPadding,
                         ::testing::Values(ChipCase {"true", {8, 2, 8, 8}},
                                           ChipCase {"false", {4, 2, 4, 4}}));

// Start set to 3; the other sides keep the outline-border default.
TEST(ThemeBuildPaddings, TextFieldAndListTileFillUnsetSidesFromTheirDefaults)
{
    SettingsFixture s;
    s.set(QStringLiteral("inputDecoratorPaddingStart"), QStringLiteral("3"));
    // Outline border, not dense, Material 3: top 20, end 12, bottom 12.
    EXPECT_EQ(flexThemeLight(s.controller()).inputDecorationTheme.contentPadding,
              (EdgePadding {3, 20, 12, 12}));
    // With only top set to 5, the list tile takes start 16, end 24 and bottom 0, and
    // contentPaddingIsThemed is true.
    s.set(QStringLiteral("listTilePaddingTop"), QStringLiteral("5"));
    const ListTileThemeData tile = flexThemeLight(s.controller()).listTileTheme;
    EXPECT_EQ(tile.contentPadding, (EdgePadding {16, 5, 24, 0}));
    EXPECT_TRUE(tile.contentPaddingIsThemed);
    // The menu padding is always passed; its unset sides are 0.
    s.set(QStringLiteral("menuPaddingStart"), QStringLiteral("6"));
    EXPECT_EQ(flexThemeLight(s.controller()).menuTheme.padding, (EdgePadding {6, 0, 0, 0}));
}

struct SplashCase
{
    const char *splashType;
    const char *fakeIsWeb; // "" for none
    const char *useMaterial3;
    const char *platform;
    SplashKind expected;
};

class ThemeBuildSplash : public ::testing::TestWithParam<SplashCase>
{
};

// The rows show the mapping. Under Material 2 both sparkle and default types become splash. Under
// Material 3, inkSparkle becomes ripple on web and sparkle otherwise, and defaultSplash becomes
// sparkle only on non-web Android and ripple elsewhere.
TEST_P(ThemeBuildSplash, ConvertsTheSplashTypeForThePlatform)
{
    const SplashCase &p = GetParam();
    SettingsFixture s;
    s.set({{"splashType", p.splashType}, {"useMaterial3", p.useMaterial3}});
    ThemeController &c = s.controller();
    c.setPlatform(enumFromName<TargetPlatform>(p.platform));
    if (*p.fakeIsWeb)
        c.setFakeIsWeb(QString::fromLatin1(p.fakeIsWeb) == QLatin1String("true"));
    EXPECT_EQ(flexThemeLight(c).splashKind, p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeBuildSplash,
    ::testing::Values(SplashCase {"inkSparkle", "true", "true", "windows", SplashKind::ripple},
                      SplashCase {"inkSparkle", "", "true", "windows", SplashKind::sparkle},
                      SplashCase {"inkSparkle", "true", "false", "windows", SplashKind::splash},
                      SplashCase {"defaultSplash", "true", "true", "android", SplashKind::ripple},
                      SplashCase {"defaultSplash", "", "true", "android", SplashKind::sparkle},
                      SplashCase {"defaultSplash", "", "true", "windows", SplashKind::ripple},
                      SplashCase {"defaultSplash", "", "false", "windows", SplashKind::splash},
                      SplashCase {"noSplash", "", "true", "windows", SplashKind::none},
                      SplashCase {"instantSplash", "", "true", "windows", SplashKind::instant}));

// With adaptiveSplash "apple", macOS takes splashTypeAdaptive (noSplash gives none), while Windows
// keeps splashType (inkRipple gives ripple). The same controller is rebuilt after each
// setPlatform.
TEST(ThemeBuildSplash, AdaptiveSplashTypeAppliesOnlyOnItsPlatforms)
{
    SettingsFixture s;
    s.set({{"splashType", "inkRipple"},
           {"splashTypeAdaptive", "noSplash"},
           {"adaptiveSplash", "apple"}});
    ThemeController &c = s.controller();
    c.setPlatform(TargetPlatform::macOS);
    EXPECT_EQ(flexThemeLight(c).splashKind, SplashKind::none);
    c.setPlatform(TargetPlatform::windows);
    EXPECT_EQ(flexThemeLight(c).splashKind, SplashKind::ripple);
}

// The plain path ignores component settings: card radius stays 12 despite 30, and the custom app
// bar style still leaves the app bar on surface. It still shares the engine path's colour scheme.
TEST(ThemeBuildPlainPath, HasTheSchemeButNoComponentThemes)
{
    SettingsFixture s;
    s.set({{"useFlexColorScheme", "false"},
           {"cardBorderRadius", "30"},
           {"appBarStyleLight", "custom"}});
    const ThemeData plain = themeDataLight(s.controller());
    const ThemeData engine = flexThemeLight(s.controller());
    EXPECT_FALSE(plain.componentThemes);
    EXPECT_EQ(plain.colorScheme, engine.colorScheme);
    EXPECT_EQ(plain.cardTheme.radius, 12.0);
    EXPECT_EQ(plain.drawerTheme.width, 304.0);
    EXPECT_EQ(plain.scaffoldBackgroundColor, plain.colorScheme.surface());
    EXPECT_EQ(plain.appBarTheme.backgroundColor, plain.colorScheme.surface());
    EXPECT_EQ(plain.fontFamily, QStringLiteral("Noto Sans"));
    // Extensions harmonised toward the scheme's surface tint.
    EXPECT_EQ(plain.codeTheme,
              CodeTheme::harmonized(plain.colorScheme.surfaceTint(), Brightness::light));
    // Under Material 2, the plain dark scaffold is 0xFF303030, and Material 3 typography is off.
    SettingsFixture m2;
    m2.set({{"useFlexColorScheme", "false"}, {"useMaterial3", "false"}});
    EXPECT_EQ(themeDataDark(m2.controller()).scaffoldBackgroundColor, ThemeColor(0xFF303030u));
    EXPECT_FALSE(themeDataDark(m2.controller()).useMaterial3Typography);
}

// Setting the light surface tint feeds through to the code and topic extensions, which must then
// differ from their unharmonised base.
TEST(ThemeBuildExtensions, AreHarmonisedTowardTheFinalSurfaceTint)
{
    SettingsFixture s;
    s.set(QStringLiteral("surfaceTintLight"), QStringLiteral("0xFF00A000"));
    const ThemeData light = flexThemeLight(s.controller());
    EXPECT_EQ(light.colorScheme.surfaceTint(), ThemeColor(0xFF00A000u));
    EXPECT_EQ(light.codeTheme, CodeTheme::harmonized(0xFF00A000u, Brightness::light));
    EXPECT_EQ(light.topicTheme, TopicTheme::harmonized(0xFF00A000u, Brightness::light));
    EXPECT_NE(light.codeTheme, CodeTheme::base(Brightness::light));
}

TEST(ThemeBuildExtensions, SecondDescriptionMakesTheSameSchemeAsTheFirst)
{
    // The engine path builds the theme from the first pass's colour scheme; that is only right
    // while the harmonisation source does not change the scheme.
    SettingsFixture s;
    // A seeded setup with tone setup 12 and dark blend 30. Each builder runs once with kBlack and
    // again with the first scheme's surface tint as the harmonisation colour, and the two schemes
    // must match.
    s.set({{"useKeyColors", "true"}, {"usedFlexToneSetup", "12"}, {"blendLevelDark", "30"}});
    for (auto build : {&flexColorSchemeLight, &flexColorSchemeDark}) {
        const auto first = build(s.controller(), kBlack).toScheme();
        const auto second = build(s.controller(), ThemeColor(first.surfaceTint)).toScheme();
        EXPECT_EQ(first, second);
    }
}

} // namespace
