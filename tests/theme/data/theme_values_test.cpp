// Small rules of theme construction: colour closeness, the effective radius, adaptive responses,
// text-field default paddings and the two-column tile paddings.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/adaptive_response.h"
#include "theme/data/colors_are_close.h"
#include "theme/data/decorator_default.h"
#include "theme/data/theme_builders.h"
#include "theme/data/theme_values.h"

#include <gtest/gtest.h>

using namespace quillary;

namespace {

// One pair of colours with the answer colorsAreClose must give with its light flag set and with it
// cleared.
struct CloseCase
{
    ThemeColor a;
    ThemeColor b;
    // Expected result of colorsAreClose(a, b, true).
    bool light;
    // Expected result of colorsAreClose(a, b, false).
    bool dark;
};

class ThemeBuildColorsAreClose : public ::testing::TestWithParam<CloseCase>
{
};

// Checks both flags, and the light flag again with the colours swapped, so the comparison must be
// symmetric in its arguments.
TEST_P(ThemeBuildColorsAreClose, ComparesTheSquaredChannelDistance)
{
    const CloseCase &p = GetParam();
    EXPECT_EQ(colorsAreClose(p.a, p.b, true), p.light);
    EXPECT_EQ(colorsAreClose(p.a, p.b, false), p.dark);
    EXPECT_EQ(colorsAreClose(p.b, p.a, true), p.light);
}

// Worked sums: 0x10 against 0x13 in all three channels is 3² × 3 = 27, close only with the light
// flag off; a single channel off by 3 gives 9, close under both; 4² + 8² = 80 is close under
// neither, and 3² + 7² = 58 only with the light flag off. So these rows put the light limit
// between 9 and 27 and the other between 58 and 80.
INSTANTIATE_TEST_SUITE_P(Cases, ThemeBuildColorsAreClose,
                         ::testing::Values(CloseCase {0xFF101010u, 0xFF131313u, false, true}, // 27
                                           CloseCase {0xFF101010u, 0xFF101010u, true, true}, // 0
                                           CloseCase {0xFF101010u, 0xFF131010u, true, true}, // 9
                                           CloseCase {0xFF101010u, 0xFF101310u, true, true}, // 9
                                           CloseCase {0xFF000000u, 0xFF000408u, false, false}, // 80
                                           CloseCase {0xFF000000u, 0xFF000307u, false, true}, // 58
                                           // Alpha does not count.
                                           CloseCase {0x00808080u, 0xFF808080u, true, true}));

// One platform setup with the radius that effectiveRadius and the light theme must report for it.
struct RadiusCase
{
    const char *platform;
    const char *fakeIsWeb; // "" for none
    const char *adaptiveRadius; // "null" for none
    // Expected effectiveRadius; every row here sets a value, the empty case is tested separately
    // below.
    std::optional<double> expected;
};

class ThemeBuildEffectiveRadius : public ::testing::TestWithParam<RadiusCase>
{
};

// With defaultRadius 4 and defaultRadiusAdaptive 12, a result of 12 shows that the adaptive
// response applies to the platform and 4 shows that it does not.
TEST_P(ThemeBuildEffectiveRadius, PicksTheAdaptiveRadiusWhereTheResponseApplies)
{
    const RadiusCase &p = GetParam();
    SettingsFixture s;
    s.set({{"adaptiveRadius", p.adaptiveRadius},
           {"defaultRadius", "4"},
           {"defaultRadiusAdaptive", "12"}});
    ThemeController &c = s.controller();
    c.setPlatform(enumFromName<TargetPlatform>(p.platform));
    // An empty fakeIsWeb leaves the controller's web flag as the fixture set it; any other text
    // sets the flag to whether it equals "true".
    if (*p.fakeIsWeb)
        c.setFakeIsWeb(QString::fromLatin1(p.fakeIsWeb) == QLatin1String("true"));
    EXPECT_EQ(ThemeValues::effectiveRadius(c), p.expected);
    // The themes use the same radius for components without a radius of their own.
    const ThemeData theme = flexThemeLight(c);
    EXPECT_EQ(theme.defaultRadius, p.expected);
    // The card radius falls back to 12.0 only when no radius is in effect; in these rows it must
    // equal the expected radius.
    EXPECT_EQ(theme.cardTheme.radius, p.expected.value_or(12.0));
}

// Traced against the response table below: windows with desktop gives 12 because desktop covers
// linux, macOS and windows; iOS in a browser gives 12 with appleWeb but 4 with apple, whose
// browser set is empty; android in a browser gives 12 with excludeAndroidFuchsia because its
// browser set holds every platform.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeBuildEffectiveRadius,
    ::testing::Values(
        RadiusCase {"windows", "", "desktop", 12.0}, RadiusCase {"android", "", "desktop", 4.0},
        RadiusCase {"android", "true", "desktop", 4.0},
        RadiusCase {"iOS", "true", "appleWeb", 12.0}, RadiusCase {"iOS", "true", "apple", 4.0},
        RadiusCase {"macOS", "", "apple", 12.0},
        RadiusCase {"android", "true", "excludeAndroidFuchsia", 12.0},
        RadiusCase {"android", "", "excludeAndroidFuchsia", 4.0},
        RadiusCase {"linux", "true", "excludeWebAndroidFuchsia", 4.0},
        RadiusCase {"windows", "", "off", 4.0}, RadiusCase {"windows", "", "null", 4.0}));

// The adaptive radius is picked for every platform here but never set, so no radius is in effect
// and the card falls back to 12.
TEST(ThemeBuildEffectiveRadius, IsNoneWhenTheRadiusInEffectIsUnset)
{
    SettingsFixture s;
    s.set({{"adaptiveRadius", "all"}, {"defaultRadius", "4"}});
    EXPECT_EQ(ThemeValues::effectiveRadius(s.controller()), std::nullopt);
    EXPECT_EQ(flexThemeLight(s.controller()).cardTheme.radius, 12.0);
}

// Each character of native and web is one platform, in the order the row comment gives, with '1'
// meaning the response applies there.
TEST(ThemeBuildAdaptiveResponse, PlatformSetsOfEveryResponse)
{
    // Rows: response; native android, fuchsia, iOS, linux, macOS, windows; the same in a browser.
    const struct
    {
        AdaptiveResponse response;
        const char *native;
        const char *web;
    } rows[] = {
        {AdaptiveResponse::off, "000000", "000000"},
        {AdaptiveResponse::all, "111111", "111111"},
        {AdaptiveResponse::apple, "001010", "000000"},
        {AdaptiveResponse::appleWeb, "001010", "001010"},
        {AdaptiveResponse::desktop, "000111", "000111"},
        {AdaptiveResponse::iOSAndDesktop, "001111", "001111"},
        {AdaptiveResponse::excludeAndroidFuchsia, "001111", "111111"},
        {AdaptiveResponse::excludeWebAndroidFuchsia, "001111", "000000"},
    };
    for (const auto &row : rows) {
        for (int i = 0; i < 6; ++i) {
            // Relies on the first six TargetPlatform values following the column order android,
            // fuchsia, iOS, linux, macOS, windows.
            const auto platform = TargetPlatform(i);
            // An unknown web flag (nullopt) must behave like an explicit false, so both are
            // checked against the native column.
            EXPECT_EQ(setting(row.response, std::nullopt).appliesTo(platform), row.native[i] == '1')
                << label(row.response).toStdString() << " native " << i;
            EXPECT_EQ(setting(row.response, false).appliesTo(platform), row.native[i] == '1');
            EXPECT_EQ(setting(row.response, true).appliesTo(platform), row.web[i] == '1')
                << label(row.response).toStdString() << " web " << i;
        }
        // Every response's description must end in a newline.
        EXPECT_TRUE(description(row.response).endsWith(QLatin1Char('\n')));
    }
}

// Each row sets border type, fill, density and Material 3 and lists the default padding for start,
// top, end and bottom. For example an underline border that is filled and dense gets 12/8/12/8
// without Material 3 and 12/4/12/4 with it, and an unfilled underline has no start or end padding.
TEST(ThemeBuildDecoratorDefault, PaddingByBorderFillDensityAndVersion)
{
    // start, top, end, bottom for: border, filled, dense, Material 3.
    const struct
    {
        const char *border;
        const char *filled;
        const char *dense;
        const char *m3;
        double expected[4];
    } rows[] = {
        {"underline", "true", "true", "false", {12, 8, 12, 8}},
        {"underline", "true", "true", "true", {12, 4, 12, 4}},
        {"underline", "true", "false", "false", {12, 12, 12, 12}},
        {"underline", "true", "false", "true", {12, 8, 12, 8}},
        {"underline", "false", "false", "true", {0, 8, 0, 8}},
        {"outline", "false", "true", "false", {12, 20, 12, 12}},
        {"outline", "false", "true", "true", {12, 16, 12, 8}},
        {"outline", "true", "false", "false", {12, 24, 12, 16}},
        {"outline", "false", "false", "true", {12, 20, 12, 12}},
    };
    // Maps the column index of expected to the side asked of padding().
    const DecoratorDefault sides[] = {DecoratorDefault::start, DecoratorDefault::top,
                                      DecoratorDefault::end, DecoratorDefault::bottom};
    for (const auto &row : rows) {
        SettingsFixture s;
        s.set({{"inputDecoratorBorderType", row.border},
               {"inputDecoratorIsFilled", row.filled},
               {"inputDecoratorIsDense", row.dense},
               {"useMaterial3", row.m3}});
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(padding(sides[i], s.controller()), row.expected[i])
                << row.border << row.filled << row.dense << row.m3 << " side " << i;
        }
        // The label formats the top padding with QString::arg, so 8 becomes "8 dp" and 24 "24 dp".
        EXPECT_EQ(asLabel(DecoratorDefault::top, s.controller()),
                  QStringLiteral("%1 dp").arg(row.expected[1]));
        // Without any padding set, the text field uses the same defaults.
        const EdgePadding p = flexThemeLight(s.controller()).inputDecorationTheme.contentPadding;
        EXPECT_EQ(
            p, (EdgePadding {row.expected[0], row.expected[1], row.expected[2], row.expected[3]}));
    }
}

// Tile paddings for a two-column layout: with the flag false or with no list tile padding set
// there is none; with it true each column gets its own padding.
TEST(ThemeBuildTilePadding, SplitsTheListTilePaddingBetweenTwoColumns)
{
    SettingsFixture s;
    const ThemeData unthemed = flexThemeLight(s.controller());
    EXPECT_EQ(ThemeValues::tilePaddingStart(unthemed, false), std::nullopt);
    EXPECT_EQ(ThemeValues::tilePaddingEnd(unthemed, false), std::nullopt);
    // Defaults of the unthemed light theme: 16 before and 8 after the start column, 8 before and
    // 24 after the end column.
    EXPECT_EQ(ThemeValues::tilePaddingStart(unthemed, true), (EdgePadding {16, 0, 8, 0}));
    EXPECT_EQ(ThemeValues::tilePaddingEnd(unthemed, true), (EdgePadding {8, 0, 24, 0}));

    s.set({{"listTilePaddingStart", "20"},
           {"listTilePaddingEnd", "30"},
           {"listTilePaddingBottom", "6"}});
    const ThemeData themed = flexThemeLight(s.controller());
    // With start 20, end 30 and bottom 6 the start column keeps the full start 20 but gets half
    // the end (15) and half the bottom (3); the end column gets half the start (10) and the full
    // end 30 and bottom 6.
    EXPECT_EQ(ThemeValues::tilePaddingStart(themed, true), (EdgePadding {20, 0, 15, 3}));
    EXPECT_EQ(ThemeValues::tilePaddingEnd(themed, true), (EdgePadding {10, 0, 30, 6}));

    SettingsFixture m2;
    // With Material 3 off the end column ends at 16 instead of 24.
    m2.set(QStringLiteral("useMaterial3"), QStringLiteral("false"));
    EXPECT_EQ(ThemeValues::tilePaddingEnd(flexThemeLight(m2.controller()), true),
              (EdgePadding {8, 0, 16, 0}));
}

} // namespace
