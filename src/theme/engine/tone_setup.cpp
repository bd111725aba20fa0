/*
 * Builds fixed-tone colour schemes in three steps: toneSetup starts every variant from the
 * Material 3 tones and overrides some tones and palette chroma rules, withModifiers adjusts that
 * setup, and seededScheme turns the key colours into palettes and looks each role up at its tone.
 * Several helpers step through SchemeColor by integer offset. They rely on each main role being
 * followed by its on, container and on-container roles, each fixed role by its dim, on and
 * on-variant roles, and on the palette ranges tested in paletteOf. applyFixedColors can then
 * overwrite the fixed roles of a finished scheme.
 */
#include "theme/engine/tone_setup.h"

#include "theme/engine/contrast.h"
#include "theme/engine/hct.h"

#include <algorithm>
#include <initializer_list>

namespace quillary::engine {

namespace {

using R = SchemeColor;

// The Material 3 tones of the standard (2023) scheme.
ToneSetup materialTones(Brightness b)
{
    ToneSetup s;
    s.brightness = b;
    const bool dark = b == Brightness::dark;
    // Each main role, error included, takes the same four tones: 40, 100, 90 and 10 in light, and
    // 80, 20, 30 and 90 in dark.
    for (auto [main, on, container, onContainer] :
         {std::array {R::primary, R::onPrimary, R::primaryContainer, R::onPrimaryContainer},
          std::array {R::secondary, R::onSecondary, R::secondaryContainer, R::onSecondaryContainer},
          std::array {R::tertiary, R::onTertiary, R::tertiaryContainer, R::onTertiaryContainer},
          std::array {R::error, R::onError, R::errorContainer, R::onErrorContainer}}) {
        s.setTone(main, dark ? 80 : 40);
        s.setTone(on, dark ? 20 : 100);
        s.setTone(container, dark ? 30 : 90);
        s.setTone(onContainer, dark ? 90 : 10);
    }
    // Fixed roles take the same tones in light and dark; only the main and surface roles depend on
    // brightness.
    for (auto [fixed, dim, on, onVariant] :
         {std::array {R::primaryFixed, R::primaryFixedDim, R::onPrimaryFixed,
                      R::onPrimaryFixedVariant},
          std::array {R::secondaryFixed, R::secondaryFixedDim, R::onSecondaryFixed,
                      R::onSecondaryFixedVariant},
          std::array {R::tertiaryFixed, R::tertiaryFixedDim, R::onTertiaryFixed,
                      R::onTertiaryFixedVariant}}) {
        s.setTone(fixed, 90);
        s.setTone(dim, 80);
        s.setTone(on, 10);
        s.setTone(onVariant, 30);
    }
    s.setTone(R::surface, dark ? 6 : 98);
    s.setTone(R::onSurface, dark ? 90 : 10);
    s.setTone(R::surfaceDim, dark ? 6 : 87);
    s.setTone(R::surfaceBright, dark ? 24 : 98);
    s.setTone(R::surfaceContainerLowest, dark ? 4 : 100);
    s.setTone(R::surfaceContainerLow, dark ? 10 : 96);
    s.setTone(R::surfaceContainer, dark ? 12 : 94);
    s.setTone(R::surfaceContainerHigh, dark ? 17 : 92);
    s.setTone(R::surfaceContainerHighest, dark ? 22 : 90);
    s.setTone(R::onSurfaceVariant, dark ? 80 : 30);
    s.setTone(R::outline, dark ? 60 : 50);
    s.setTone(R::outlineVariant, dark ? 30 : 80);
    // Shadow and scrim are tone 0 in both brightnesses.
    s.setTone(R::shadow, 0);
    s.setTone(R::scrim, 0);
    s.setTone(R::inverseSurface, dark ? 90 : 20);
    s.setTone(R::onInverseSurface, dark ? 20 : 95);
    s.setTone(R::inversePrimary, dark ? 40 : 80);
    s.setTone(R::surfaceTint, dark ? 80 : 40);
    // surfaceVariant has no slot in tones; seededScheme reads this field and looks it up in the
    // neutral-variant palette.
    s.surfaceVariantTone = dark ? 30 : 90;
    return s;
}

// Writes four consecutive slots from each listed role's index, so it only works for roles followed
// by their on, container and on-container roles. For example, primary at index i sets i to main,
// i+1 to on, i+2 to container and i+3 to onContainer.
void mainTones(ToneSetup &s, std::initializer_list<SchemeColor> mains, double main, double on,
               double container, double onContainer)
{
    for (SchemeColor m : mains) {
        const int i = int(m);
        s.tones[i] = main;
        s.tones[i + 1] = on;
        s.tones[i + 2] = container;
        s.tones[i + 3] = onContainer;
    }
}

// Includes error, so variants that pass this list also change the error tones.
constexpr std::initializer_list<SchemeColor> kAllMains
    = {R::primary, R::secondary, R::tertiary, R::error};

} // namespace

ToneSetup toneSetup(SchemeVariant variant, Brightness b)
{
    const bool dark = b == Brightness::dark;
    // Every variant starts from the Material tones and default chroma rules, so anything a case
    // leaves alone keeps its Material value. The default branch returns that setup unchanged.
    ToneSetup s = materialTones(b);
    switch (variant) {
    case SchemeVariant::material3Legacy:
        // The surfaces of the first Material 3 release.
        s.setTone(R::surface, dark ? 10 : 99);
        s.setTone(R::surfaceBright, dark ? 24 : 99);
        s.setTone(R::inverseSurface, dark ? 90 : 20);
        break;
    // PaletteChroma braces are {minChroma, fixedChroma, derivedChroma}. Here fixedChroma is 30, so
    // the primary palette has chroma 30 whatever the key's own chroma is.
    case SchemeVariant::soft:
        s.primary = {0.0, 30.0, 30.0};
        s.secondary = {0.0, 14.0, 14.0};
        s.tertiary = {0.0, 20.0, 20.0};
        s.neutral = {0.0, 3.0, 3.0};
        s.neutralVariant = {0.0, 6.0, 6.0};
        mainTones(s, {R::primary, R::secondary, R::tertiary}, dark ? 80 : 40, dark ? 20 : 100,
                  dark ? 25 : 92, dark ? 90 : 10);
        break;
    case SchemeVariant::vivid:
    case SchemeVariant::vividSurfaces:
    case SchemeVariant::vividBackground:
        // A fixedChroma of -1 and a minChroma of 0 keep the key's own chroma unchanged.
        s.primary = {0.0, -1.0, 0.0};
        s.secondary = {0.0, -1.0, 24.0};
        s.tertiary = {0.0, -1.0, 32.0};
        s.neutral = {0.0, 5.0, 5.0};
        s.neutralVariant = {0.0, 10.0, 10.0};
        mainTones(s, {R::primary}, dark ? 80 : 30, dark ? 10 : 100, dark ? 30 : 90, dark ? 100 : 0);
        // The two extra vivid variants only raise the neutral chroma; vividBackground also moves
        // the surface tone.
        if (variant == SchemeVariant::vividSurfaces) {
            s.neutral = {0.0, 10.0, 10.0};
            s.neutralVariant = {0.0, 14.0, 14.0};
        } else if (variant == SchemeVariant::vividBackground) {
            s.neutral = {0.0, 14.0, 14.0};
            s.neutralVariant = {0.0, 18.0, 18.0};
            s.setTone(R::surface, dark ? 8 : 95);
        }
        break;
    case SchemeVariant::highContrast:
        // The primary palette's chroma is the key's chroma, but at least 36, so a grey key still
        // gives a coloured palette.
        s.primary = {36.0, -1.0, 0.0};
        s.neutral = {0.0, 2.0, 2.0};
        s.neutralVariant = {0.0, 4.0, 4.0};
        mainTones(s, kAllMains, dark ? 90 : 30, dark ? 10 : 100, dark ? 20 : 90, dark ? 100 : 0);
        s.setTone(R::onSurface, dark ? 100 : 0);
        s.setTone(R::onSurfaceVariant, dark ? 90 : 20);
        s.setTone(R::outline, dark ? 80 : 30);
        s.setTone(R::outlineVariant, dark ? 40 : 60);
        break;
    case SchemeVariant::ultraContrast:
        s.primary = {36.0, -1.0, 0.0};
        s.neutral = {0.0, 1.0, 1.0};
        s.neutralVariant = {0.0, 2.0, 2.0};
        mainTones(s, kAllMains, dark ? 95 : 20, dark ? 0 : 100, dark ? 10 : 95, dark ? 100 : 0);
        s.setTone(R::surface, dark ? 0 : 100);
        s.setTone(R::onSurface, dark ? 100 : 0);
        s.setTone(R::onSurfaceVariant, dark ? 95 : 10);
        s.setTone(R::outline, dark ? 85 : 20);
        s.setTone(R::outlineVariant, dark ? 50 : 50);
        break;
    case SchemeVariant::jolly:
        s.secondary = {0.0, -1.0, 40.0};
        s.tertiary = {0.0, -1.0, 40.0};
        // A derived tertiary palette sits 90 degrees from the primary hue instead of 60. The on
        // tones of secondary and tertiary are 10 in both brightnesses.
        s.tertiaryHueRotation = 90.0;
        s.neutral = {0.0, 6.0, 6.0};
        s.neutralVariant = {0.0, 12.0, 12.0};
        mainTones(s, {R::secondary}, dark ? 70 : 60, 10, dark ? 30 : 90, dark ? 90 : 10);
        mainTones(s, {R::tertiary}, dark ? 80 : 70, 10, dark ? 40 : 95, dark ? 90 : 10);
        break;
    case SchemeVariant::oneHue:
        s.secondary = {0.0, -1.0, 24.0};
        s.tertiary = {0.0, -1.0, 36.0};
        // With no rotation, a derived tertiary palette shares the primary key's hue.
        s.tertiaryHueRotation = 0.0;
        mainTones(s, {R::secondary}, dark ? 70 : 30, dark ? 10 : 100, dark ? 40 : 85,
                  dark ? 95 : 10);
        mainTones(s, {R::tertiary}, dark ? 90 : 20, dark ? 10 : 100, dark ? 45 : 80,
                  dark ? 100 : 10);
        break;
    case SchemeVariant::candyPop:
        s.primary = {60.0, -1.0, 0.0};
        s.secondary = {0.0, -1.0, 60.0};
        s.tertiary = {0.0, -1.0, 60.0};
        s.neutral = {0.0, 6.0, 6.0};
        s.neutralVariant = {0.0, 8.0, 8.0};
        mainTones(s, {R::primary, R::secondary, R::tertiary}, dark ? 80 : 40, dark ? 10 : 100,
                  dark ? 40 : 80, dark ? 100 : 0);
        break;
    // Negative derivedChroma values scale the primary key's chroma. With a primary chroma of 60,
    // derived secondary and tertiary get 30, neutral gets 5 and neutral variant gets 10.
    case SchemeVariant::chroma:
        s.primary = {0.0, -1.0, 0.0};
        s.secondary = {0.0, -1.0, -0.5};
        s.tertiary = {0.0, -1.0, -0.5};
        s.neutral = {0.0, -1.0, -1.0 / 12.0};
        s.neutralVariant = {0.0, -1.0, -1.0 / 6.0};
        break;
    default: // material and the dynamic variants
        break;
    }
    return s;
}

// Works on a copy of the setup and returns it. The steps run in a fixed order, and each later step
// reads tones left by the earlier ones.
ToneSetup withModifiers(ToneSetup s, const ToneModifiers &m)
{
    const bool dark = s.brightness == Brightness::dark;
    // These are the same tones that fixedTones gives for seededHighContrast.
    if (m.higherContrastFixed) {
        for (SchemeColor fixed : {R::primaryFixed, R::secondaryFixed, R::tertiaryFixed}) {
            const int i = int(fixed);
            s.tones[i] = 95;
            s.tones[i + 1] = 87;
            s.tones[i + 2] = 5;
            s.tones[i + 3] = 20;
        }
    }
    if (m.monochromeSurfaces) {
        s.neutral = {0.0, 0.0, 0.0};
        s.neutralVariant = {0.0, 0.0, 0.0};
    }
    // Black or white, whichever contrasts more with the role underneath.
    auto blackOrWhite = [&](SchemeColor on, double backgroundTone) {
        // The comparison is strict, so a tie picks white (100).
        s.setTone(on,
                  contrastRatioOfTones(0.0, backgroundTone)
                          > contrastRatioOfTones(100.0, backgroundTone)
                      ? 0.0
                      : 100.0);
    };
    // Runs after higherContrastFixed, so the on-fixed colours are chosen against the raised fixed
    // tones.
    if (m.onMainsUseBlackWhite) {
        for (SchemeColor main : kAllMains) {
            const int i = int(main);
            // The on colour (i+1) is chosen against the main tone (i), and the on-container colour
            // (i+3) against the container tone (i+2).
            blackOrWhite(SchemeColor(i + 1), s.tones[i]);
            blackOrWhite(SchemeColor(i + 3), s.tones[i + 2]);
        }
        for (SchemeColor fixed : {R::primaryFixed, R::secondaryFixed, R::tertiaryFixed}) {
            const int i = int(fixed);
            // onFixed (i+2) is chosen against the fixed tone, and onFixedVariant (i+3) against the
            // dim tone (i+1).
            blackOrWhite(SchemeColor(i + 2), s.tones[i]);
            blackOrWhite(SchemeColor(i + 3), s.tones[i + 1]);
        }
    }
    if (m.onSurfacesUseBlackWhite) {
        // Both read the surface tone as it stands before surfacesUseBlackWhite may change it.
        // onSurfaceVariant is chosen against surface, not surfaceVariant.
        blackOrWhite(R::onSurface, s.tone(R::surface));
        blackOrWhite(R::onSurfaceVariant, s.tone(R::surface));
        blackOrWhite(R::onInverseSurface, s.tone(R::inverseSurface));
    }
    // Light sets surface and surfaceBright to 100 and keeps surfaceDim. Dark sets surface and
    // surfaceDim to 0 and keeps surfaceBright.
    if (m.surfacesUseBlackWhite) {
        s.setTone(R::surface, dark ? 0 : 100);
        s.setTone(R::surfaceBright, dark ? s.tone(R::surfaceBright) : 100);
        s.setTone(R::surfaceDim, dark ? 0 : s.tone(R::surfaceDim));
    }
    return s;
}

namespace {

// With a key, the palette keeps the key's hue. A fixedChroma of 0 or more replaces the chroma;
// otherwise the chroma is the key's chroma raised to minChroma. For example, under the primary
// rule {48, -1, 0}, a key of chroma 30 gives 48 and a key of chroma 70 gives 70. Without a key,
// the palette uses derivedHue, and a negative derivedChroma scales the primary: -0.5 with a
// primary chroma of 40 gives 20.
TonalPalette keyedPalette(const std::optional<Argb> &key, const PaletteChroma &rule,
                          const Hct &primaryKey, double derivedHue)
{
    if (key) {
        const Hct k = Hct::fromArgb(*key);
        const double chroma
            = rule.fixedChroma >= 0.0 ? rule.fixedChroma : std::max(k.chroma(), rule.minChroma);
        return TonalPalette::fromHueAndChroma(k.hue(), chroma);
    }
    const double chroma = rule.derivedChroma >= 0.0 ? rule.derivedChroma
                                                    : primaryKey.chroma() * -rule.derivedChroma;
    return TonalPalette::fromHueAndChroma(derivedHue, chroma);
}

} // namespace

SchemePalettes seededPalettes(const SeedKeys &keys, const ToneSetup &setup)
{
    // keys.primary is a plain Argb, so keyedPalette always takes its key branch for primary and
    // never uses the primary rule's derivedChroma.
    const Hct primary = Hct::fromArgb(keys.primary);
    SchemePalettes p;
    p.primary = keyedPalette(keys.primary, setup.primary, primary, primary.hue());
    p.secondary = keyedPalette(keys.secondary, setup.secondary, primary, primary.hue());
    // The sum can pass 360; fromHueAndChroma passes it through sanitizeDegrees.
    p.tertiary = keyedPalette(keys.tertiary, setup.tertiary, primary,
                              primary.hue() + setup.tertiaryHueRotation);
    // Neutral palettes take their chroma from the rule even with a key of their own.
    auto neutral = [&](const std::optional<Argb> &key, const PaletteChroma &rule) {
        // A neutral key gives only its hue.
        const double hue = key ? Hct::fromArgb(*key).hue() : primary.hue();
        // fixedChroma wins, then a non-negative derivedChroma, then a scaled primary chroma. The
        // Material rule {0, 4, 4} gives 4; the chroma variant's -1/12 with a primary chroma of 48
        // also gives 4.
        const double chroma = rule.fixedChroma >= 0.0 ? rule.fixedChroma
            : rule.derivedChroma >= 0.0               ? rule.derivedChroma
                                                      : primary.chroma() * -rule.derivedChroma;
        return TonalPalette::fromHueAndChroma(hue, chroma);
    };
    p.neutral = neutral(keys.neutral, setup.neutral);
    p.neutralVariant = neutral(keys.neutralVariant, setup.neutralVariant);
    // Without an error key, the palette is hue 25 at chroma 84.
    p.error = keys.error ? TonalPalette::fromArgb(*keys.error)
                         : TonalPalette::fromHueAndChroma(25.0, 84.0);
    return p;
}

namespace {

// Depends on enum order. Every role up to onPrimaryFixedVariant is primary, and the next ranges up
// to onSecondaryFixedVariant, onTertiaryFixedVariant and onErrorContainer are secondary, tertiary
// and error. inversePrimary and surfaceTint lie past these ranges, so they are matched by name;
// the rest are neutral except three neutral-variant roles.
const TonalPalette &paletteOf(const SchemePalettes &p, SchemeColor role)
{
    const int i = int(role);
    if (i <= int(R::onPrimaryFixedVariant) || role == R::inversePrimary || role == R::surfaceTint)
        return p.primary;
    if (i <= int(R::onSecondaryFixedVariant))
        return p.secondary;
    if (i <= int(R::onTertiaryFixedVariant))
        return p.tertiary;
    if (i <= int(R::onErrorContainer))
        return p.error;
    if (role == R::onSurfaceVariant || role == R::outline || role == R::outlineVariant)
        return p.neutralVariant;
    return p.neutral;
}

} // namespace

ColorScheme seededScheme(const SeedKeys &keys, const ToneSetup &setup)
{
    const SchemePalettes palettes = seededPalettes(keys, setup);
    ColorScheme scheme;
    scheme.brightness = setup.brightness;
    // Fills every role up to surfaceTint from setup.tones, which holds a tone for each of them.
    for (int i = 0; i <= int(R::surfaceTint); ++i) {
        const auto role = SchemeColor(i);
        scheme.setColor(role, paletteOf(palettes, role).tone(setup.tones[i]));
    }
    scheme.surfaceVariant = palettes.neutralVariant.tone(setup.surfaceVariantTone);
    // These copies come after the loop, so background and onBackground take the final surface and
    // onSurface colours.
    scheme.background = scheme.surface;
    scheme.onBackground = scheme.onSurface;
    return scheme;
}

FixedTones fixedTones(FixedColorStyle style)
{
    // computed and seeded both get the default tones of 90, 80, 10 and 30.
    if (style == FixedColorStyle::seededHighContrast)
        return {95.0, 87.0, 5.0, 20.0};
    return {};
}

void applyFixedColors(ColorScheme &scheme, FixedColorStyle style, const SchemePalettes &palettes)
{
    const FixedTones t = fixedTones(style);
    const bool computed = style == FixedColorStyle::computed;
    // With computed, the palette comes from the scheme's own main colour and the palettes argument
    // goes unused, so the scheme's primary, secondary and tertiary must already be set.
    auto apply = [&](SchemeColor fixed, const TonalPalette &seeded, Argb own) {
        const TonalPalette palette = computed ? TonalPalette::fromArgb(own) : seeded;
        const int i = int(fixed);
        // The same fixed, dim, on and on-variant offsets that withModifiers uses.
        scheme.setColor(SchemeColor(i), palette.tone(t.fixed));
        scheme.setColor(SchemeColor(i + 1), palette.tone(t.fixedDim));
        scheme.setColor(SchemeColor(i + 2), palette.tone(t.onFixed));
        scheme.setColor(SchemeColor(i + 3), palette.tone(t.onFixedVariant));
    };
    apply(R::primaryFixed, palettes.primary, scheme.primary);
    apply(R::secondaryFixed, palettes.secondary, scheme.secondary);
    apply(R::tertiaryFixed, palettes.tertiary, scheme.tertiary);
}

} // namespace quillary::engine
