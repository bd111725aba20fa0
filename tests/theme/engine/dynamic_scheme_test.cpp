/*
 * Checks the dynamic colour scheme builder. Fixed role values for the baseline seed are compared
 * exactly in light and dark, then the expressiveOnContainer option, contrast requirements at every
 * contrast level across all variants, the direction tones move as the level changes, the hue and
 * chroma of each variant's palettes, key colours, fixed roles and the ordering of surface
 * containers. The helpers ratio, bestPossible, resolved and contrastRules together turn a table of
 * role pairs and curves into the per-level contrast checks.
 */
#include "theme/engine/contrast.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/engine/hct.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace quillary::engine {
namespace {

// One role with its expected light and dark ARGB values.
struct RoleCase
{
    SchemeColor role;
    Argb light;
    Argb dark;
};

// Lets the test runner name each instance by its role rather than by raw bytes.
void PrintTo(const RoleCase &c, std::ostream *os)
{
    *os << schemeColorName(c.role);
}

// The Material 3 scheme that Material Theme Builder and Flutter's ColorScheme.fromSeed publish
// for the baseline seed 0xFF6750A4 (tonal spot, standard contrast).
class ThemeEngineBaselineTonalSpot : public testing::TestWithParam<RoleCase>
{
protected:
    // The pair is built once on the first call and shared by every instance of the parameterised
    // test.
    static const SchemePair &schemes()
    {
        static const SchemePair pair
            = dynamicSchemes(DynamicSchemeOptions {.sourceColor = 0xFF6750A4});
        return pair;
    }
};

TEST_P(ThemeEngineBaselineTonalSpot, MatchesPublishedRole)
{
    // Exact ARGB comparison, no tolerance.
    const RoleCase c = GetParam();
    EXPECT_EQ(schemes().light.color(c.role), c.light) << schemeColorName(c.role);
    EXPECT_EQ(schemes().dark.color(c.role), c.dark) << schemeColorName(c.role);
}

// In these values the fixed roles match in light and dark, surfaceTint equals primary, and
// inversePrimary equals the other mode's primary.
INSTANTIATE_TEST_SUITE_P(
    Roles, ThemeEngineBaselineTonalSpot,
    testing::Values(RoleCase {SchemeColor::primary, 0xFF65558F, 0xFFCFBDFE},
                    RoleCase {SchemeColor::onPrimary, 0xFFFFFFFF, 0xFF36275D},
                    RoleCase {SchemeColor::primaryContainer, 0xFFE9DDFF, 0xFF4D3D75},
                    RoleCase {SchemeColor::onPrimaryContainer, 0xFF201047, 0xFFE9DDFF},
                    RoleCase {SchemeColor::primaryFixed, 0xFFE9DDFF, 0xFFE9DDFF},
                    RoleCase {SchemeColor::primaryFixedDim, 0xFFCFBDFE, 0xFFCFBDFE},
                    RoleCase {SchemeColor::onPrimaryFixed, 0xFF201047, 0xFF201047},
                    RoleCase {SchemeColor::onPrimaryFixedVariant, 0xFF4D3D75, 0xFF4D3D75},
                    RoleCase {SchemeColor::secondary, 0xFF625B71, 0xFFCBC2DB},
                    RoleCase {SchemeColor::secondaryContainer, 0xFFE8DEF8, 0xFF4A4458},
                    RoleCase {SchemeColor::onSecondaryFixedVariant, 0xFF4A4458, 0xFF4A4458},
                    RoleCase {SchemeColor::tertiary, 0xFF7E5260, 0xFFEFB8C8},
                    RoleCase {SchemeColor::onTertiary, 0xFFFFFFFF, 0xFF4A2532},
                    RoleCase {SchemeColor::tertiaryContainer, 0xFFFFD9E3, 0xFF633B48},
                    RoleCase {SchemeColor::onTertiaryContainer, 0xFF31101D, 0xFFFFD9E3},
                    RoleCase {SchemeColor::error, 0xFFBA1A1A, 0xFFFFB4AB},
                    RoleCase {SchemeColor::onError, 0xFFFFFFFF, 0xFF690005},
                    RoleCase {SchemeColor::errorContainer, 0xFFFFDAD6, 0xFF93000A},
                    RoleCase {SchemeColor::onErrorContainer, 0xFF410002, 0xFFFFDAD6},
                    RoleCase {SchemeColor::surface, 0xFFFDF7FF, 0xFF141218},
                    RoleCase {SchemeColor::onSurface, 0xFF1D1B20, 0xFFE6E0E9},
                    RoleCase {SchemeColor::surfaceDim, 0xFFDED8E0, 0xFF141218},
                    RoleCase {SchemeColor::surfaceBright, 0xFFFDF7FF, 0xFF3B383E},
                    RoleCase {SchemeColor::surfaceContainerLowest, 0xFFFFFFFF, 0xFF0F0D13},
                    RoleCase {SchemeColor::surfaceContainerLow, 0xFFF8F2FA, 0xFF1D1B20},
                    RoleCase {SchemeColor::surfaceContainer, 0xFFF2ECF4, 0xFF211F24},
                    RoleCase {SchemeColor::surfaceContainerHigh, 0xFFECE6EE, 0xFF2B292F},
                    RoleCase {SchemeColor::surfaceContainerHighest, 0xFFE6E0E9, 0xFF36343A},
                    RoleCase {SchemeColor::onSurfaceVariant, 0xFF49454E, 0xFFCAC4CF},
                    RoleCase {SchemeColor::outline, 0xFF7A757F, 0xFF948F99},
                    RoleCase {SchemeColor::outlineVariant, 0xFFCAC4CF, 0xFF49454E},
                    RoleCase {SchemeColor::inverseSurface, 0xFF322F35, 0xFFE6E0E9},
                    RoleCase {SchemeColor::onInverseSurface, 0xFFF5EFF7, 0xFF322F35},
                    RoleCase {SchemeColor::inversePrimary, 0xFFCFBDFE, 0xFF65558F},
                    RoleCase {SchemeColor::surfaceTint, 0xFF65558F, 0xFFCFBDFE},
                    RoleCase {SchemeColor::shadow, 0xFF000000, 0xFF000000},
                    RoleCase {SchemeColor::scrim, 0xFF000000, 0xFF000000}));

// Legacy roles: background matches surface in both modes (0xFFFDF7FF light, 0xFF141218 dark),
// while surfaceVariant differs from surfaceContainerHighest.
TEST(ThemeEngineBaselineTonalSpotLegacyRoles, BackgroundAndSurfaceVariant)
{
    const SchemePair pair = dynamicSchemes(DynamicSchemeOptions {.sourceColor = 0xFF6750A4});
    EXPECT_EQ(pair.light.background, 0xFFFDF7FFu);
    EXPECT_EQ(pair.light.onBackground, 0xFF1D1B20u);
    EXPECT_EQ(pair.light.surfaceVariant, 0xFFE7E0EBu);
    EXPECT_EQ(pair.dark.background, 0xFF141218u);
    EXPECT_EQ(pair.light.brightness, Brightness::light);
    EXPECT_EQ(pair.dark.brightness, Brightness::dark);
}

// The later Material 3 on-container colours (tone 30 in light schemes) as Theme Builder
// exports them now; dark schemes keep their tones at standard contrast.
TEST(ThemeEngineExpressiveOnContainer, LightOnContainersMoveToToneThirty)
{
    // With the option the light onPrimaryContainer becomes 0xFF4D3D75, the same value as the dark
    // primaryContainer, and the light onErrorContainer matches the dark errorContainer; the dark
    // on-container and the light primary keep their standard values.
    const SchemePair pair = dynamicSchemes(
        DynamicSchemeOptions {.sourceColor = 0xFF6750A4, .expressiveOnContainer = true});
    EXPECT_EQ(pair.light.onPrimaryContainer, 0xFF4D3D75u);
    EXPECT_EQ(pair.light.onSecondaryContainer, 0xFF4A4458u);
    EXPECT_EQ(pair.light.onErrorContainer, 0xFF93000Au);
    EXPECT_EQ(pair.dark.onPrimaryContainer, 0xFFE9DDFFu);
    EXPECT_EQ(pair.light.primary, 0xFF65558Fu);
}

// With the later on-container colours the monochrome scheme keeps its error text at tone 10 in
// light schemes (the error palette's published tone 10), while the other variants move it to 30.
TEST(ThemeEngineExpressiveOnContainer, MonochromeErrorTextStaysAtToneTen)
{
    // Builds only the light scheme of the given variant, with the option on.
    auto light = [](SchemeVariant v) {
        return dynamicScheme(DynamicSchemeOptions {.sourceColor = 0xFF6750A4,
                                                   .variant = v,
                                                   .expressiveOnContainer = true},
                             Brightness::light);
    };
    EXPECT_EQ(light(SchemeVariant::monochrome).onErrorContainer, 0xFF410002u);
    EXPECT_EQ(light(SchemeVariant::tonalSpot).onErrorContainer, 0xFF93000Au);
}

// Text on the containers asks for 3 / 4.5 / 7 / 11 by contrast level whatever the option, which
// only moves the light tone: at high contrast the dark on-container text keeps its hue (published:
// vibrant, pure blue, 0xFF00003D) with the option off, as the dark theme builds it, and on.
TEST(ThemeEngineExpressiveOnContainer, DarkOnContainersKeepTheirHueAtHighContrast)
{
    // Both settings of the option must give the same dark value at contrast level 1.
    for (bool expressive : {false, true}) {
        const ColorScheme dark
            = dynamicScheme(DynamicSchemeOptions {.sourceColor = 0xFF0000FF,
                                                  .variant = SchemeVariant::vibrant,
                                                  .contrastLevel = 1.0,
                                                  .expressiveOnContainer = expressive},
                            Brightness::dark);
        EXPECT_EQ(dark.onPrimaryContainer, 0xFF00003Du) << expressive;
    }
}

// Contrast is measured between L* tones, so alpha and hue play no part.
double ratio(const ColorScheme &s, SchemeColor a, SchemeColor b)
{
    return contrastRatioOfTones(lstarFromArgb(s.color(a)), lstarFromArgb(s.color(b)));
}

// The best any colour can do on a background: black or white.
double bestPossible(const ColorScheme &s, SchemeColor background)
{
    const double tone = lstarFromArgb(s.color(background));
    // The larger of the black and white ratios caps what any foreground can reach against this
    // background.
    return std::max(contrastRatioOfTones(0.0, tone), contrastRatioOfTones(100.0, tone));
}

struct ContrastRule
{
    // Role whose contrast is measured.
    SchemeColor foreground;
    SchemeColor background; // surfaceDim stands for the highest surface (surfaceBright in dark)
    ContrastCurve curve; // Material 3 requirement by contrast level
};

// surfaceDim stands for the highest surface; in a dark scheme that is surfaceBright, otherwise the
// role is returned unchanged.
SchemeColor resolved(SchemeColor background, const ColorScheme &s)
{
    return background == SchemeColor::surfaceDim && s.isDark() ? SchemeColor::surfaceBright
                                                               : background;
}

// Material 3 contrast requirements of the standard (2021) colour roles.
const std::vector<ContrastRule> &contrastRules()
{
    // Each curve lists the required ratio at levels −1, 0, 0.5 and 1; body text asks for 4.5 at
    // the standard level.
    constexpr ContrastCurve text {4.5, 7.0, 11.0, 21.0};
    constexpr ContrastCurve main {3.0, 4.5, 7.0, 7.0};
    constexpr ContrastCurve container {1.0, 1.0, 3.0, 4.5};
    constexpr ContrastCurve variant {3.0, 4.5, 7.0, 11.0};
    // Text on the containers asks for the lower curve (current 2021 rules).
    constexpr ContrastCurve onContainer = variant;
    // Built once on first use and returned by reference.
    static const std::vector<ContrastRule> rules = {
        {SchemeColor::onPrimary, SchemeColor::primary, text},
        {SchemeColor::onPrimaryContainer, SchemeColor::primaryContainer, onContainer},
        {SchemeColor::onSecondary, SchemeColor::secondary, text},
        {SchemeColor::onSecondaryContainer, SchemeColor::secondaryContainer, onContainer},
        {SchemeColor::onTertiary, SchemeColor::tertiary, text},
        {SchemeColor::onTertiaryContainer, SchemeColor::tertiaryContainer, onContainer},
        {SchemeColor::onError, SchemeColor::error, text},
        {SchemeColor::onErrorContainer, SchemeColor::errorContainer, onContainer},
        {SchemeColor::onPrimaryFixed, SchemeColor::primaryFixedDim, text},
        {SchemeColor::onPrimaryFixedVariant, SchemeColor::primaryFixedDim, variant},
        {SchemeColor::onSecondaryFixed, SchemeColor::secondaryFixedDim, text},
        {SchemeColor::onTertiaryFixedVariant, SchemeColor::tertiaryFixedDim, variant},
        {SchemeColor::onSurface, SchemeColor::surfaceDim, text},
        {SchemeColor::onSurfaceVariant, SchemeColor::surfaceDim, variant},
        {SchemeColor::onInverseSurface, SchemeColor::inverseSurface, text},
        {SchemeColor::primary, SchemeColor::surfaceDim, main},
        {SchemeColor::tertiary, SchemeColor::surfaceDim, main},
        {SchemeColor::primaryContainer, SchemeColor::surfaceDim, container},
        {SchemeColor::outline, SchemeColor::surfaceDim, {1.5, 3.0, 4.5, 7.0}},
        {SchemeColor::inversePrimary, SchemeColor::inverseSurface, main},
    };
    return rules;
}

struct VariantCase
{
    // Scheme variant built from the seed.
    SchemeVariant variant;
    Argb seed;
};

// Names each instance by variant and seed in hex.
void PrintTo(const VariantCase &c, std::ostream *os)
{
    *os << schemeVariantName(c.variant) << " " << std::hex << c.seed;
}

class ThemeEngineDynamicContrast : public testing::TestWithParam<VariantCase>
{
};

// At every contrast level each role reaches its requirement (or the best black or white can
// do); raising the level raises what text on the surface gets.
TEST_P(ThemeEngineDynamicContrast, RolesMeetTheirRequirementAtEveryLevel)
{
    // At each level the required ratio is the curve's value capped by bestPossible, with 0.1
    // slack. For example at level 0.5 onPrimary must reach 11 against primary unless neither black
    // nor white can.
    const VariantCase c = GetParam();
    double previousOnSurface = 0.0;
    for (double level : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        const SchemePair pair = dynamicSchemes(DynamicSchemeOptions {
            .sourceColor = c.seed, .variant = c.variant, .contrastLevel = level});
        for (const ColorScheme *scheme : {&pair.light, &pair.dark}) {
            for (const ContrastRule &rule : contrastRules()) {
                // Swaps in surfaceBright for dark schemes before measuring.
                const SchemeColor bg = resolved(rule.background, *scheme);
                const double wanted = std::min(rule.curve.at(level), bestPossible(*scheme, bg));
                EXPECT_GE(ratio(*scheme, rule.foreground, bg), wanted - 0.1)
                    << schemeColorName(rule.foreground) << " on " << schemeColorName(bg)
                    << (scheme->isDark() ? " dark" : " light") << " level " << level;
            }
        }
        // onSurface on surface in the light scheme may not fall by more than 0.05 as the level
        // rises; the first level passes because the previous value starts at 0.
        const double onSurface = ratio(pair.light, SchemeColor::onSurface, SchemeColor::surface);
        EXPECT_GE(onSurface + 0.05, previousOnSurface) << level;
        previousOnSurface = onSurface;
    }
}

// One seed per variant, two each for tonal spot and fidelity.
INSTANTIATE_TEST_SUITE_P(Variants, ThemeEngineDynamicContrast,
                         testing::Values(VariantCase {SchemeVariant::tonalSpot, 0xFF6750A4},
                                         VariantCase {SchemeVariant::tonalSpot, 0xFF00A86B},
                                         VariantCase {SchemeVariant::fidelity, 0xFFB00020},
                                         VariantCase {SchemeVariant::fidelity, 0xFF7A8000},
                                         VariantCase {SchemeVariant::monochrome, 0xFF6750A4},
                                         VariantCase {SchemeVariant::neutral, 0xFF1565C0},
                                         VariantCase {SchemeVariant::vibrant, 0xFFFFC107},
                                         VariantCase {SchemeVariant::expressive, 0xFF004881},
                                         VariantCase {SchemeVariant::content, 0xFF2E7D32},
                                         VariantCase {SchemeVariant::rainbow, 0xFFE91E63},
                                         VariantCase {SchemeVariant::fruitSalad, 0xFF00BCD4}));

// Raising the level moves the container roles away from the surface and the text on the
// surface further from it; lowering it does the opposite.
TEST(ThemeEngineDynamicContrastLevel, MovesTonesTheRightWay)
{
    // Builds the baseline seed's pair at the given contrast level.
    auto at = [](double level) {
        return dynamicSchemes(
            DynamicSchemeOptions {.sourceColor = 0xFF6750A4, .contrastLevel = level});
    };
    const SchemePair reduced = at(-1.0);
    const SchemePair standard = at(0.0);
    const SchemePair high = at(1.0);
    // Compares roles by L* tone.
    auto tone = [](Argb c) {
        return lstarFromArgb(c);
    };
    // At high contrast the light primaryContainer must be more than 10 tones darker than standard.
    EXPECT_LT(tone(high.light.primaryContainer), tone(standard.light.primaryContainer) - 10);
    EXPECT_LT(tone(high.light.primary), tone(standard.light.primary));
    // In dark schemes high contrast moves primary lighter rather than darker.
    EXPECT_GT(tone(high.dark.primary), tone(standard.dark.primary));
    EXPECT_LT(tone(high.light.onSurfaceVariant), tone(standard.light.onSurfaceVariant));
    EXPECT_LT(tone(high.light.outline), tone(standard.light.outline));
    // Reduced contrast moves outline and onSurfaceVariant lighter in the light scheme, toward the
    // surface.
    EXPECT_GT(tone(reduced.light.outline), tone(standard.light.outline));
    EXPECT_GT(tone(reduced.light.onSurfaceVariant), tone(standard.light.onSurfaceVariant));
    // surfaceDim darkens and the dark surfaceBright lightens at high contrast, widening the
    // surface range.
    EXPECT_LT(tone(high.light.surfaceDim), tone(standard.light.surfaceDim));
    EXPECT_GT(tone(high.dark.surfaceBright), tone(standard.dark.surfaceBright));
}

TEST(ThemeEngineDynamicVariants, PaletteCharacter)
{
    const Argb seed = 0xFF6750A4;
    const Hct source = Hct::fromArgb(seed);
    auto palettes = [&](SchemeVariant v) {
        return dynamicPalettes(DynamicSchemeOptions {.sourceColor = seed, .variant = v});
    };
    const SchemePalettes mono = palettes(SchemeVariant::monochrome);
    // Monochrome primary and neutral palettes carry no chroma, while the error palette keeps
    // chroma 84.
    EXPECT_EQ(mono.primary.chroma(), 0.0);
    EXPECT_EQ(mono.neutral.chroma(), 0.0);
    EXPECT_EQ(mono.error.chroma(), 84.0);

    const SchemePalettes fidelity = palettes(SchemeVariant::fidelity);
    // Fidelity keeps the source chroma for primary.
    EXPECT_NEAR(fidelity.primary.chroma(), source.chroma(), 1e-9);
    EXPECT_GT(differenceDegrees(fidelity.tertiary.hue(), source.hue()), 60.0); // a complement

    const SchemePalettes tonal = palettes(SchemeVariant::tonalSpot);
    // Tonal spot's tertiary sits exactly 60 degrees from the source hue.
    EXPECT_NEAR(differenceDegrees(tonal.tertiary.hue(), source.hue()), 60.0, 1e-9);
    EXPECT_LT(palettes(SchemeVariant::neutral).primary.chroma(), tonal.primary.chroma());
    EXPECT_GT(palettes(SchemeVariant::vibrant).primary.chroma(), tonal.primary.chroma());
    // Expressive turns primary 120 degrees and fruit salad 50 degrees away from the source hue.
    EXPECT_NEAR(differenceDegrees(palettes(SchemeVariant::expressive).primary.hue(), source.hue()),
                120.0, 1e-9);
    // Rainbow's neutral palette has no chroma.
    EXPECT_EQ(palettes(SchemeVariant::rainbow).neutral.chroma(), 0.0);
    EXPECT_NEAR(differenceDegrees(palettes(SchemeVariant::fruitSalad).primary.hue(), source.hue()),
                50.0, 1e-9);
}

TEST(ThemeEngineDynamicVariants, MonochromeSchemeIsGreyBlackAndWhite)
{
    const SchemePair pair = dynamicSchemes(
        DynamicSchemeOptions {.sourceColor = 0xFF6750A4, .variant = SchemeVariant::monochrome});
    // Monochrome primary is black in light and white in dark.
    EXPECT_EQ(pair.light.primary, kBlack);
    EXPECT_EQ(pair.dark.primary, kWhite);
    for (Argb c : {pair.light.secondary, pair.light.surface, pair.dark.tertiaryContainer}) {
        // Equal red, green and blue channels mean grey.
        EXPECT_EQ(redOf(c), greenOf(c));
        EXPECT_EQ(greenOf(c), blueOf(c));
    }
    // Error keeps a hue, so its red and blue differ.
    EXPECT_NE(redOf(pair.light.error), blueOf(pair.light.error));
}

TEST(ThemeEngineDynamicKeys, KeyColoursReplaceTheirPaletteHue)
{
    const Argb green = 0xFF2E7D32;
    // Only the secondary and error keys are set; the other palettes must come from the source
    // colour.
    const DynamicSchemeOptions withKeys {
        .sourceColor = 0xFF6750A4, .secondaryKey = green, .errorKey = 0xFFFF9800};
    const SchemePalettes p = dynamicPalettes(withKeys);
    // The key replaces the secondary hue while the variant's secondary chroma 16 stays.
    EXPECT_NEAR(p.secondary.hue(), Hct::fromArgb(green).hue(), 1e-9);
    EXPECT_DOUBLE_EQ(p.secondary.chroma(), 16.0); // tonal spot keeps its secondary chroma
    EXPECT_NEAR(p.error.hue(), Hct::fromArgb(0xFFFF9800).hue(), 1e-9);
    const SchemePalettes plain = dynamicPalettes(DynamicSchemeOptions {.sourceColor = 0xFF6750A4});
    // Palettes without a key must match a scheme built with no keys at all.
    EXPECT_EQ(p.primary, plain.primary);
    EXPECT_EQ(p.tertiary, plain.tertiary);
}

// For three variants the fixed roles must be identical in light and dark, and primaryFixed must
// sit more than 5 tones above primaryFixedDim.
TEST(ThemeEngineDynamicScheme, FixedRolesAreTheSameInLightAndDark)
{
    for (SchemeVariant v :
         {SchemeVariant::tonalSpot, SchemeVariant::vibrant, SchemeVariant::monochrome}) {
        const SchemePair pair
            = dynamicSchemes(DynamicSchemeOptions {.sourceColor = 0xFF00796B, .variant = v});
        for (SchemeColor role :
             {SchemeColor::primaryFixed, SchemeColor::primaryFixedDim,
              SchemeColor::onSecondaryFixed, SchemeColor::onTertiaryFixedVariant})
            EXPECT_EQ(pair.light.color(role), pair.dark.color(role)) << schemeColorName(role);
        EXPECT_GT(lstarFromArgb(pair.light.primaryFixed),
                  lstarFromArgb(pair.light.primaryFixedDim) + 5)
            << schemeVariantName(v);
    }
}

TEST(ThemeEngineDynamicScheme, SurfaceContainersStepUpInEmphasis)
{
    for (double level : {-1.0, 0.0, 1.0}) {
        const SchemePair pair = dynamicSchemes(
            DynamicSchemeOptions {.sourceColor = 0xFF6750A4, .contrastLevel = level});
        // Light surfaces from lowest container to surfaceDim must each be darker than the one
        // before.
        const Argb light[] = {pair.light.surfaceContainerLowest,  pair.light.surfaceContainerLow,
                              pair.light.surfaceContainer,        pair.light.surfaceContainerHigh,
                              pair.light.surfaceContainerHighest, pair.light.surfaceDim};
        // Dark surfaces from lowest container to surfaceBright must each be lighter than the one
        // before.
        const Argb dark[] = {pair.dark.surfaceContainerLowest,  pair.dark.surfaceContainerLow,
                             pair.dark.surfaceContainer,        pair.dark.surfaceContainerHigh,
                             pair.dark.surfaceContainerHighest, pair.dark.surfaceBright};
        // Compares each neighbouring pair; starting at 1 keeps i − 1 in range.
        for (int i = 1; i < 6; ++i) {
            EXPECT_LT(lstarFromArgb(light[i]), lstarFromArgb(light[i - 1])) << level << " " << i;
            EXPECT_GT(lstarFromArgb(dark[i]), lstarFromArgb(dark[i - 1])) << level << " " << i;
        }
    }
}

} // namespace
} // namespace quillary::engine
