/*
 * Checks the engine's tone setups: toneSetup picks one from a SchemeVariant and a Brightness,
 * seededScheme turns SeedKeys into a ColorScheme with it, and seededPalettes gives the tonal
 * palettes behind that scheme. One test pins exact colours for the material setup, a parameterised
 * test requires minimum contrast for every variant, and others compare chroma, lightness and hue
 * across variants. The rest check that each key colour drives its own palette, that each modifier
 * passed through withModifiers changes only its own roles, and how each FixedColorStyle rewrites
 * the fixed roles in applyFixedColors. All contrast here is measured from L* tones alone.
 */
#include "theme/engine/contrast.h"
#include "theme/engine/hct.h"
#include "theme/engine/tone_setup.h"

#include <gtest/gtest.h>

namespace quillary::engine {
namespace {

// Converts both colours to L* and compares those tones, so hue and chroma of the two colours play
// no part in the ratio.
double ratio(Argb a, Argb b)
{
    return contrastRatioOfTones(lstarFromArgb(a), lstarFromArgb(b));
}

// Material Theme Builder's scheme for the seed 0xFF6750A4 (primary palette at chroma 48, so the
// seed itself is the light primary).
TEST(ThemeEngineToneSetup, MaterialSetupGivesPublishedBaseline)
{
    // Only the primary key is given; the other keys keep their default member values, so every
    // palette but the primary comes from the setup itself.
    const SeedKeys keys {.primary = 0xFF6750A4};
    const ColorScheme light
        = seededScheme(keys, toneSetup(SchemeVariant::material, Brightness::light));
    const ColorScheme dark
        = seededScheme(keys, toneSetup(SchemeVariant::material, Brightness::dark));
    // Exact ARGB equality, so any change in how tones are solved or rounded to 8-bit channels
    // shows up here.
    EXPECT_EQ(light.primary, 0xFF6750A4u);
    EXPECT_EQ(light.onPrimary, 0xFFFFFFFFu);
    EXPECT_EQ(light.primaryContainer, 0xFFE9DDFFu);
    EXPECT_EQ(light.onPrimaryContainer, 0xFF22005Du);
    EXPECT_EQ(light.secondary, 0xFF625B71u);
    EXPECT_EQ(light.secondaryContainer, 0xFFE8DEF8u);
    EXPECT_EQ(light.onSecondaryContainer, 0xFF1E192Bu);
    EXPECT_EQ(light.tertiary, 0xFF7E5260u);
    EXPECT_EQ(light.tertiaryContainer, 0xFFFFD9E3u);
    EXPECT_EQ(light.onTertiaryContainer, 0xFF31101Du);
    EXPECT_EQ(light.error, 0xFFBA1A1Au);
    EXPECT_EQ(dark.primary, 0xFFCFBCFFu);
    EXPECT_EQ(dark.onPrimary, 0xFF381E72u);
    EXPECT_EQ(dark.primaryContainer, 0xFF4F378Au);
    EXPECT_EQ(dark.onPrimaryContainer, 0xFFE9DDFFu);
    // The material scheme gives background exactly the surface colour.
    EXPECT_EQ(light.background, light.surface);
    EXPECT_EQ(dark.brightness, Brightness::dark);
}

// The parameter is a plain int so testing::Range can step over the variants; the test casts it
// back to SchemeVariant.
class ThemeEngineFixedToneSetups : public testing::TestWithParam<int>
{
};

// Every fixed tone setup keeps text readable on its main colours and containers (4.5:1), and
// keeps main colours and containers apart from each other.
TEST_P(ThemeEngineFixedToneSetups, OnColoursAreReadable)
{
    // The cast assumes the variants sit at consecutive positions, with no gaps between material
    // and the last one.
    const auto variant = SchemeVariant(GetParam());
    // Three seeds in two brightnesses: six schemes are checked for each variant.
    for (Argb seed : {0xFF6750A4u, 0xFFFFC107u, 0xFF00796Bu}) {
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            const ColorScheme s = seededScheme({.primary = seed}, toneSetup(variant, b));
            const std::string what = std::string(schemeVariantName(variant))
                + (b == Brightness::dark ? " dark" : " light");
            // Relies on the SchemeColor order: after each main role at position main come its
            // on-colour at main + 1, its container at main + 2 and the container's on-colour at
            // main + 3. With error at position 24, its group is positions 24 to 27.
            for (int main : {int(SchemeColor::primary), int(SchemeColor::secondary),
                             int(SchemeColor::tertiary), int(SchemeColor::error)}) {
                // 4.45 is a small margin under the 4.5:1 of the comment above; the surface pairs
                // further down must meet 4.5 in full.
                EXPECT_GE(ratio(s.color(SchemeColor(main + 1)), s.color(SchemeColor(main))), 4.45)
                    << what << " " << schemeColorName(SchemeColor(main));
                EXPECT_GE(ratio(s.color(SchemeColor(main + 3)), s.color(SchemeColor(main + 2))),
                          4.45)
                    << what << " " << schemeColorName(SchemeColor(main + 2));
                // A main colour and its container need at least 1.5:1 between them, so the two
                // stay visibly apart.
                EXPECT_GE(ratio(s.color(SchemeColor(main)), s.color(SchemeColor(main + 2))), 1.5)
                    << what << " " << schemeColorName(SchemeColor(main));
            }
            EXPECT_GE(ratio(s.onSurface, s.surface), 4.5) << what;
            EXPECT_GE(ratio(s.onSurfaceVariant, s.surfaceContainerHighest), 4.5) << what;
            EXPECT_GE(ratio(s.onPrimaryFixedVariant, s.primaryFixedDim), 4.45) << what;
        }
    }
}

// testing::Range is half-open, so the last parameter is kSchemeVariantCount - 1 and every variant
// from material onward is run.
INSTANTIATE_TEST_SUITE_P(Variants, ThemeEngineFixedToneSetups,
                         testing::Range(int(SchemeVariant::material), kSchemeVariantCount));

TEST(ThemeEngineToneSetup, VariantsDifferInCharacter)
{
    // All comparisons use this one seed and the light brightness.
    const SeedKeys keys {.primary = 0xFF2E7D32};
    // Builds a new scheme on each call, so each comparison below derives its schemes afresh.
    auto scheme = [&](SchemeVariant v) {
        return seededScheme(keys, toneSetup(v, Brightness::light));
    };
    const double materialChroma = Hct::fromArgb(scheme(SchemeVariant::material).secondary).chroma();
    // The soft variant must give the primary less chroma than material does.
    EXPECT_LT(Hct::fromArgb(scheme(SchemeVariant::soft).primary).chroma(),
              Hct::fromArgb(scheme(SchemeVariant::material).primary).chroma());
    // Vivid must give the secondary more chroma than material, and vividSurfaces must tint the
    // surface more than material.
    EXPECT_GT(Hct::fromArgb(scheme(SchemeVariant::vivid).secondary).chroma(), materialChroma);
    EXPECT_GT(Hct::fromArgb(scheme(SchemeVariant::vividSurfaces).surface).chroma(),
              Hct::fromArgb(scheme(SchemeVariant::material).surface).chroma());
    // A lower L* on a light scheme means darker text, so ultraContrast must push onSurfaceVariant
    // further from the surface than highContrast does.
    EXPECT_LT(lstarFromArgb(scheme(SchemeVariant::ultraContrast).onSurfaceVariant),
              lstarFromArgb(scheme(SchemeVariant::highContrast).onSurfaceVariant));
    const ColorScheme oneHue = scheme(SchemeVariant::oneHue);
    // With oneHue the tertiary stays within 5 degrees of the primary's hue.
    EXPECT_LT(differenceDegrees(Hct::fromArgb(oneHue.tertiary).hue(),
                                Hct::fromArgb(oneHue.primary).hue()),
              5.0);
    const ColorScheme material = scheme(SchemeVariant::material);
    // Under material the tertiary container's hue lies 60 degrees from the primary container's,
    // within 5 degrees either way.
    EXPECT_NEAR(differenceDegrees(Hct::fromArgb(material.tertiaryContainer).hue(),
                                  Hct::fromArgb(material.primaryContainer).hue()),
                60.0, 5.0);
}

TEST(ThemeEngineToneSetup, KeyColoursDriveTheirPalettes)
{
    // All four keys are set, so each palette should follow its own key rather than the primary.
    const SeedKeys keys {.primary = 0xFF6750A4,
                         .secondary = 0xFF2E7D32,
                         .tertiary = 0xFFFF9800,
                         .error = 0xFF8E24AA};
    const ToneSetup setup = toneSetup(SchemeVariant::vivid, Brightness::light);
    const SchemePalettes p = seededPalettes(keys, setup);
    // A 1e-9 tolerance means the vivid setup keeps the key's hue and chroma as they are, with no
    // shift or scaling.
    EXPECT_NEAR(p.secondary.hue(), Hct::fromArgb(0xFF2E7D32).hue(), 1e-9);
    EXPECT_NEAR(p.secondary.chroma(), Hct::fromArgb(0xFF2E7D32).chroma(), 1e-9);
    EXPECT_NEAR(p.tertiary.hue(), Hct::fromArgb(0xFFFF9800).hue(), 1e-9);
    EXPECT_NEAR(p.error.hue(), Hct::fromArgb(0xFF8E24AA).hue(), 1e-9);
    // The material setup lifts a weak primary key to chroma 48.
    const SchemePalettes weak = seededPalettes(
        {.primary = 0xFF7A7585}, toneSetup(SchemeVariant::material, Brightness::light));
    // EXPECT_DOUBLE_EQ allows only a few units of rounding, so the chroma is set to 48, not just
    // pushed toward it.
    EXPECT_DOUBLE_EQ(weak.primary.chroma(), 48.0);
}

TEST(ThemeEngineToneModifiers, EachModifierDoesItsJob)
{
    // One seed in both brightnesses; each modifier is applied alone to the same base and compared
    // with the plain scheme.
    const SeedKeys keys {.primary = 0xFF1565C0};
    for (Brightness b : {Brightness::light, Brightness::dark}) {
        const ToneSetup base = toneSetup(SchemeVariant::material, b);
        const ColorScheme plain = seededScheme(keys, base);

        // monochromeSurfaces must turn surfaces, outline and surface text grey (equal red, green
        // and blue) while leaving the primary untouched.
        const ColorScheme mono
            = seededScheme(keys, withModifiers(base, {.monochromeSurfaces = true}));
        for (Argb c :
             {mono.surface, mono.surfaceContainerHigh, mono.outline, mono.onSurfaceVariant}) {
            EXPECT_EQ(redOf(c), greenOf(c));
            EXPECT_EQ(greenOf(c), blueOf(c));
        }
        EXPECT_EQ(mono.primary, plain.primary);

        // onMainsUseBlackWhite makes the on-colours of the main roles pure black or white and
        // never lowers their contrast. onSurface stays as it was.
        const ColorScheme bw
            = seededScheme(keys, withModifiers(base, {.onMainsUseBlackWhite = true}));
        for (Argb c :
             {bw.onPrimary, bw.onPrimaryContainer, bw.onTertiaryContainer, bw.onPrimaryFixed})
            EXPECT_TRUE(c == kBlack || c == kWhite) << std::hex << c;
        EXPECT_GE(ratio(bw.onPrimaryContainer, bw.primaryContainer),
                  ratio(plain.onPrimaryContainer, plain.primaryContainer));
        EXPECT_EQ(bw.onSurface, plain.onSurface);

        // onSurfacesUseBlackWhite gives black surface text in light and white in dark, and leaves
        // the main roles' on-colours alone.
        const ColorScheme onSurfaces
            = seededScheme(keys, withModifiers(base, {.onSurfacesUseBlackWhite = true}));
        EXPECT_EQ(onSurfaces.onSurface, b == Brightness::light ? kBlack : kWhite);
        EXPECT_EQ(onSurfaces.onPrimary, plain.onPrimary);

        // surfacesUseBlackWhite makes the surface white in light and black in dark, and the
        // background follows the surface.
        const ColorScheme surfaces
            = seededScheme(keys, withModifiers(base, {.surfacesUseBlackWhite = true}));
        EXPECT_EQ(surfaces.surface, b == Brightness::light ? kWhite : kBlack);
        EXPECT_EQ(surfaces.background, surfaces.surface);

        // higherContrastFixed must raise the contrast of both the plain fixed pair and the dim
        // fixed-variant pair, strictly.
        const ColorScheme fixed
            = seededScheme(keys, withModifiers(base, {.higherContrastFixed = true}));
        EXPECT_GT(ratio(fixed.onPrimaryFixed, fixed.primaryFixed),
                  ratio(plain.onPrimaryFixed, plain.primaryFixed));
        EXPECT_GT(ratio(fixed.onSecondaryFixedVariant, fixed.secondaryFixedDim),
                  ratio(plain.onSecondaryFixedVariant, plain.secondaryFixedDim));
    }
}

TEST(ThemeEngineFixedColorStyle, SeededComputedAndHighContrast)
{
    const SeedKeys keys {.primary = 0xFF6750A4};
    // A dark setup, so the fixed roles are checked where they cannot simply match the scheme's own
    // dark tones.
    const ToneSetup setup = toneSetup(SchemeVariant::material, Brightness::dark);
    const SchemePalettes palettes = seededPalettes(keys, setup);
    ColorScheme seeded = seededScheme(keys, setup);
    // The seeded style takes fixed roles from fixed palette tones: tone 90 for primaryFixed and
    // tone 30 for onTertiaryFixedVariant, whatever the brightness.
    applyFixedColors(seeded, FixedColorStyle::seeded, palettes);
    EXPECT_EQ(seeded.primaryFixed, palettes.primary.tone(90));
    EXPECT_EQ(seeded.onTertiaryFixedVariant, palettes.tertiary.tone(30));

    // Starts from a copy of the seeded scheme so the style is the only difference between the two.
    ColorScheme high = seeded;
    applyFixedColors(high, FixedColorStyle::seededHighContrast, palettes);
    EXPECT_GT(ratio(high.onPrimaryFixed, high.primaryFixed),
              ratio(seeded.onPrimaryFixed, seeded.primaryFixed));

    // Computed fixed colours follow the scheme's own main colour, not the seed.
    ColorScheme computed = seeded;
    // The secondary is replaced after seeding, so the computed style can only match this colour by
    // reading it from the scheme itself.
    computed.secondary = 0xFF2E7D32;
    applyFixedColors(computed, FixedColorStyle::computed, palettes);
    EXPECT_LT(differenceDegrees(Hct::fromArgb(computed.secondaryFixed).hue(),
                                Hct::fromArgb(0xFF2E7D32).hue()),
              3.0);
    // The computed secondaryFixed keeps the new colour's hue within 3 degrees and sits at L* 90,
    // within 1.
    EXPECT_NEAR(lstarFromArgb(computed.secondaryFixed), 90.0, 1.0);
}

} // namespace
} // namespace quillary::engine
