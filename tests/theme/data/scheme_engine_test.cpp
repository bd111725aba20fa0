// The scheme description → colour scheme step: surface blends, swaps, used colours, error
// colours, seeding with keep flags and monochrome keys, fixed colour styles, on-colours.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/app_color.h"
#include "theme/data/flex_color_scheme.h"
#include "theme/data/theme_data.h"
#include "theme/engine/contrast.h"
#include "theme/engine/hct.h"
#include "theme/engine/predefined_schemes.h"

#include <gtest/gtest.h>

using namespace quillary;
using engine::Brightness;

namespace {

// Only brightness and the predefined scheme are set; every other field keeps its default, so each
// test changes just what it measures.
FlexColorScheme described(Brightness b, FlexScheme scheme = FlexScheme::materialBaseline)
{
    FlexColorScheme d;
    d.brightness = b;
    d.scheme = scheme;
    return d;
}

// Squared RGB distance between two colours.
int distance(Argb a, Argb b)
{
    // The square root is never taken because the value only orders colours; for example (10,0,0)
    // against (0,0,0) gives 100.
    const int dr = engine::redOf(a) - engine::redOf(b);
    const int dg = engine::greenOf(a) - engine::greenOf(b);
    const int db = engine::blueOf(a) - engine::blueOf(b);
    return dr * dr + dg * dg + db * db;
}

// At blend level 0 the surface is a pure grey with equal channels. Over levels 5, 10, 20 and 40
// the surface container must get strictly closer to surfaceTint at each step; previous starts at
// -1 so the first level has nothing to compare with.
TEST(ThemeBuildSurfaceBlend, TintGrowsWithTheLevelAndIsAbsentAtZero)
{
    for (Brightness b : {Brightness::light, Brightness::dark}) {
        FlexColorScheme d = described(b);
        d.blendLevel = 0;
        const auto plain = d.toScheme();
        EXPECT_TRUE(engine::redOf(plain.surface) == engine::greenOf(plain.surface)
                    && engine::greenOf(plain.surface) == engine::blueOf(plain.surface));
        int previous = -1;
        for (int level : {5, 10, 20, 40}) {
            d.blendLevel = level;
            const auto s = d.toScheme();
            const int toTint = distance(s.surfaceContainer, s.surfaceTint);
            if (previous >= 0) {
                EXPECT_LT(toTint, previous) << level;
            }
            previous = toTint;
        }
    }
}

// Same blend level, two surface modes: the high-scaffold mode must put the scaffold nearer the
// tint and the surface farther from it than highBackgroundLowScaffold does.
TEST(ThemeBuildSurfaceBlend, ScaffoldAndSurfacesFollowTheModeMultipliers)
{
    FlexColorScheme d = described(Brightness::light);
    d.blendLevel = 20;
    d.surfaceMode = FlexSurfaceMode::highScaffoldLowSurfaces;
    const ThemeData highScaffold = d.toTheme();
    d.surfaceMode = FlexSurfaceMode::highBackgroundLowScaffold;
    const ThemeData highSurfaces = d.toTheme();
    const Argb tint = highScaffold.colorScheme.surfaceTint().argb;
    EXPECT_LT(distance(highScaffold.scaffoldBackgroundColor.argb, tint),
              distance(highSurfaces.scaffoldBackgroundColor.argb, tint));
    EXPECT_GT(distance(highScaffold.colorScheme.surface().argb, tint),
              distance(highSurfaces.colorScheme.surface().argb, tint));

    // The two dialog modes blend tertiaryContainer into dialogs; the others do not.
    d.surfaceMode = FlexSurfaceMode::levelSurfacesLowScaffoldVariantDialog;
    // A dialog-variant mode gives dialogs a background other than surfaceContainerHigh, while
    // highBackgroundLowScaffold keeps surfaceContainerHigh.
    const ThemeData variantDialog = d.toTheme();
    EXPECT_NE(variantDialog.dialogTheme.backgroundColor,
              variantDialog.colorScheme.surfaceContainerHigh());
    EXPECT_EQ(highSurfaces.dialogTheme.backgroundColor,
              highSurfaces.colorScheme.surfaceContainerHigh());
}

TEST(ThemeBuildSurfaceBlend, WhiteScaffoldAndTrueBlack)
{
    FlexColorScheme light = described(Brightness::light);
    light.blendLevel = 20;
    const auto tinted = light.toScheme();
    // Setting lightIsWhite forces a white scaffold and also moves the surface away from the tint
    // taken from the tinted scheme.
    light.lightIsWhite = true;
    EXPECT_EQ(light.toTheme().scaffoldBackgroundColor, ThemeColor(engine::kWhite));
    // Other surfaces become less blended.
    EXPECT_GT(distance(light.toScheme().surface, tinted.surfaceTint),
              distance(tinted.surface, tinted.surfaceTint));

    FlexColorScheme dark = described(Brightness::dark);
    const auto before = dark.toScheme();
    // No blend level is set here; darkIsTrueBlack alone must give a black scaffold and lower the
    // surface's L*.
    dark.darkIsTrueBlack = true;
    EXPECT_EQ(dark.toTheme().scaffoldBackgroundColor, ThemeColor(engine::kBlack));
    EXPECT_LT(engine::lstarFromArgb(dark.toScheme().surface),
              engine::lstarFromArgb(before.surface));
}

// The legacy swap moves tertiary into secondary and secondaryContainer into tertiaryContainer, but
// only with useMaterial3 on; swapColors exchanges primary and secondary along with their
// containers.
TEST(ThemeBuildSchemeColors, SwapsAndUsedColours)
{
    const auto &midnight = AppColor::schemes()[0].light;
    FlexColorScheme d;
    d.colors = midnight;
    d.swapLegacyOnMaterial3 = true;
    SchemeColors c = d.effectiveColors();
    EXPECT_EQ(c.secondary, midnight.tertiary);
    EXPECT_EQ(c.tertiaryContainer, midnight.secondaryContainer);
    d.useMaterial3 = false; // the legacy swap is a Material 3 matter
    EXPECT_EQ(d.effectiveColors().secondary, midnight.secondary);

    d.useMaterial3 = true;
    d.swapLegacyOnMaterial3 = false;
    d.swapColors = true;
    c = d.effectiveColors();
    EXPECT_EQ(c.primary, midnight.secondary);
    EXPECT_EQ(c.secondaryContainer, midnight.primaryContainer);

    // Fewer used colours: the rest is derived from the ones kept.
    d.swapColors = false;
    // With one used colour only primary is kept; the whole set must equal schemeColorsFrom fed
    // that primary and the swap flag, with appBarColor copied from the example before comparing so
    // it is not part of the derived set.
    d.usedColors = 1;
    c = d.effectiveColors();
    EXPECT_EQ(c.primary, midnight.primary);
    EXPECT_NE(c.secondary, midnight.secondary);
    SchemeColors derived = schemeColorsFrom(
        {.primary = midnight.primary, .swapOnMaterial3 = midnight.swapOnMaterial3},
        Brightness::light);
    derived.appBarColor = midnight.appBarColor;
    EXPECT_EQ(c, derived);
    // With two used colours secondary is kept as well, but primaryContainer is still derived.
    d.usedColors = 2;
    EXPECT_EQ(d.effectiveColors().secondary, midnight.secondary);
    EXPECT_NE(d.effectiveColors().primaryContainer, midnight.primaryContainer);
}

TEST(ThemeBuildSchemeColors, ErrorColours)
{
    FlexColorScheme d = described(Brightness::light);
    const auto &baseline = engine::predefinedScheme(engine::FlexScheme::materialBaseline).light;
    // By default materialBaseline keeps its own error colour; useMaterial3ErrorColors replaces
    // error and errorContainer with the engine's light defaults.
    EXPECT_EQ(d.toScheme().error, *baseline.error);
    d.useMaterial3ErrorColors = true;
    EXPECT_EQ(d.toScheme().error, engine::kDefaultErrorLight);
    EXPECT_EQ(d.toScheme().errorContainer, engine::kDefaultErrorContainerLight);

    // A set without error colours takes the default of its Material version.
    FlexColorScheme m2;
    // The first example has no error colours, so the fallback depends only on useMaterial3: the
    // literal 0xFFB00020 without it, kDefaultErrorLight with it.
    m2.colors = AppColor::schemes()[0].light;
    m2.useMaterial3 = false;
    EXPECT_EQ(m2.toScheme().error, 0xFFB00020u);
    m2.useMaterial3 = true;
    EXPECT_EQ(m2.toScheme().error, engine::kDefaultErrorLight);
}

// Each predefined scheme in both modes; every listed pair must reach a contrast ratio of at least
// 4.5, computed from L* tones alone, so hue and chroma play no part.
TEST(ThemeBuildSchemeColors, OnColoursReadOnTheirColourInEveryPredefinedScheme)
{
    for (int i = 0; i < engine::kPredefinedSchemeCount; ++i) {
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            const auto s = described(b, FlexScheme(i)).toScheme();
            const std::pair<Argb, Argb> pairs[]
                = {{s.primary, s.onPrimary},     {s.primaryContainer, s.onPrimaryContainer},
                   {s.secondary, s.onSecondary}, {s.tertiaryContainer, s.onTertiaryContainer},
                   {s.error, s.onError},         {s.surface, s.onSurface}};
            for (const auto &[colour, on] : pairs) {
                EXPECT_GE(engine::contrastRatioOfTones(engine::lstarFromArgb(colour),
                                                       engine::lstarFromArgb(on)),
                          4.5)
                    << "scheme " << i << (b == Brightness::light ? " light" : " dark");
            }
        }
    }
}

TEST(ThemeBuildSeeding, KeepFlagsKeepTheGivenColours)
{
    FlexColorScheme d;
    d.colors = AppColor::schemes()[0].light;
    d.keyColors.useKeyColors = true;
    const auto seeded = d.toScheme();
    EXPECT_NE(seeded.primary, d.colors->primary);
    d.keyColors.keepPrimary = true;
    d.keyColors.keepTertiaryContainer = true;
    const auto kept = d.toScheme();
    EXPECT_EQ(kept.primary, d.colors->primary);
    EXPECT_EQ(kept.tertiaryContainer, d.colors->tertiaryContainer);
    EXPECT_EQ(kept.secondary, seeded.secondary);
    EXPECT_GE(engine::contrastRatioOfTones(engine::lstarFromArgb(kept.primary),
                                           engine::lstarFromArgb(kept.onPrimary)),
              4.5);
}

TEST(ThemeBuildSeeding, GreyKeysGiveGreyPalettesUnlessLegacy)
{
    // Runs blackWhite with key colours twice, once with the tonalSpot variant and once with the
    // fixed material tone setup. Grey keys must give a primaryContainer with chroma under 3, and
    // the legacy monochrome flag must push it above 10 on both paths.
    for (bool dynamic : {false, true}) {
        FlexColorScheme d = described(Brightness::light, FlexScheme::blackWhite);
        d.keyColors.useKeyColors = true;
        if (dynamic)
            d.variant = engine::SchemeVariant::tonalSpot;
        else
            d.tones = engine::toneSetup(engine::SchemeVariant::material, Brightness::light);
        EXPECT_LT(engine::Hct::fromArgb(d.toScheme().primaryContainer).chroma(), 3.0) << dynamic;
        d.keyColors.useLegacyMonochromeSeedBehavior = true;
        EXPECT_GT(engine::Hct::fromArgb(d.toScheme().primaryContainer).chroma(), 10.0) << dynamic;
    }
}

TEST(ThemeBuildSeeding, FixedColourStylesDiffer)
{
    // A scheme of little chroma: the seeded palettes raise it to the Material 3 minimum.
    FlexColorScheme d = described(Brightness::light, FlexScheme::greyLaw);
    // The computed style is the default; the seeded fixed colours must differ from it, the two
    // seeded styles must differ in primaryFixedDim, and primary itself must not depend on the
    // style.
    const auto computed = d.toScheme();
    d.fixedColorStyle = FlexFixedColorStyle::seeded;
    const auto seeded = d.toScheme();
    d.fixedColorStyle = FlexFixedColorStyle::seededHighContrast;
    const auto high = d.toScheme();
    EXPECT_NE(computed.primaryFixed, seeded.primaryFixed);
    // Comparing a boolean with false acts like EXPECT_NE but prints only the boolean on failure.
    EXPECT_EQ(seeded.primaryFixedDim == high.primaryFixedDim, false);
    // Higher contrast: the on-fixed colour is darker.
    EXPECT_LT(engine::lstarFromArgb(high.onPrimaryFixed),
              engine::lstarFromArgb(seeded.onPrimaryFixed));
    EXPECT_EQ(computed.primary, seeded.primary);
}

TEST(ThemeBuildSchemeList, NegativeIndexFallsBackToTheFirstExample)
{
    // Not reachable through the settings screen, but a damaged box could hold it.
    SettingsFixture s;
    const ThemeController &controller = s.controller();
    // A negative index resolves to the first example, found by its name, instead of failing.
    EXPECT_EQ(AppColor::schemeAtIndex(-5, controller).name, QStringLiteral("Example Midnight"));
}

} // namespace
