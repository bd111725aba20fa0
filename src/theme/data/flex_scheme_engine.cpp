// FlexColorScheme::effectiveColors() and toScheme(): from the description to the colour scheme.

#include "theme/data/color_rules.h"
#include "theme/data/flex_color_scheme.h"
#include "theme/data/surface_blend.h"
#include "theme/engine/blend.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/engine/hct.h"
#include "theme/engine/predefined_schemes.h"

#include <algorithm>
#include <utility>

namespace quillary {

using engine::Argb;
using engine::Brightness;
using engine::ColorScheme;

namespace {

// A key colour with less chroma than this cannot give a palette its hue.
constexpr double kMonochromeChroma = 5.0;

// Swaps a main colour, its container and its seeding reference as one unit, so a role that changes
// places keeps its matching container and key.
void swapMains(Argb &a, Argb &aContainer, std::optional<Argb> &aRef, Argb &b, Argb &bContainer,
               std::optional<Argb> &bRef)
{
    std::swap(a, b);
    std::swap(aContainer, bContainer);
    std::swap(aRef, bRef);
}

// The on-colour of a main colour, blended toward it when on-colour blending is on.
Argb onMain(Argb main, const FlexColorScheme &d)
{
    const Argb on = onColorFor(main);
    // Without component options, or with on-colour blending off, the plain contrasting on-colour
    // is used.
    if (!d.subThemesData || !d.subThemesData->blendOnColors)
        return on;
    // The level is halved: a blendOnLevel of 40 blends the on-colour 20 % toward its main colour.
    return engine::blendPercent(on, main, d.subThemesData->blendOnLevel * 0.5);
}

// The key colours of seeding: the references where a set has them, else the main colours.
engine::SeedKeys seedKeysOf(const FlexColorScheme &d, const SchemeColors &c)
{
    const FlexKeyColors &kc = d.keyColors;
    engine::SeedKeys keys;
    // A set's reference colour, when present, keys the palette instead of the main colour. The
    // secondary and tertiary keys stay unset unless their use flag is on.
    keys.primary = c.primaryRef.value_or(c.primary);
    if (kc.useSecondary)
        keys.secondary = c.secondaryRef.value_or(c.secondary);
    if (kc.useTertiary)
        keys.tertiary = c.tertiaryRef.value_or(c.tertiary);
    // An error key needs both the flag and an error colour of the set's own; otherwise it stays
    // unset.
    if (kc.useError && c.error)
        keys.error = *c.error;
    // A given surface tint keys both neutral palettes; without one both stay unset.
    keys.neutral = d.surfaceTint;
    keys.neutralVariant = d.surfaceTint;
    return keys;
}

bool isMonochrome(Argb key)
{
    // A key of chroma 3 counts as monochrome; one of chroma 5 does not.
    return engine::Hct::fromArgb(key).chroma() < kMonochromeChroma;
}

engine::ToneSetup toneSetupOf(const FlexColorScheme &d, const engine::SeedKeys &keys)
{
    using R = engine::SchemeColor;
    // An explicit tone setup wins; otherwise the Material variant's tones for this brightness are
    // used.
    engine::ToneSetup setup
        = d.tones.value_or(engine::toneSetup(engine::SchemeVariant::material, d.brightness));
    // Expressive on-containers apply only in light mode and move only the on-container tones that
    // are exactly 10 up to 30; any other tone is left as set.
    if (d.keyColors.expressiveOnContainer && d.brightness == Brightness::light) {
        for (R on : {R::onPrimaryContainer, R::onSecondaryContainer, R::onTertiaryContainer,
                     R::onErrorContainer}) {
            if (setup.tone(on) == 10.0)
                setup.setTone(on, 30.0);
        }
    }
    // A grey primary key gives grey palettes, unless the older behaviour is asked for, which
    // keeps each palette's minimum chroma (a colour of the grey's residual hue).
    if (!d.keyColors.useLegacyMonochromeSeedBehavior && isMonochrome(keys.primary)) {
        const engine::PaletteChroma none {0.0, 0.0, 0.0};
        setup.primary = setup.secondary = setup.tertiary = none;
        setup.neutral = setup.neutralVariant = none;
    }
    return setup;
}

// When the flag is set, the seeded role takes the given colour and its on-colour is recomputed
// from it, so contrast follows the kept colour and not the seeded tone.
void keep(bool flag, Argb given, Argb &role, Argb &onRole)
{
    if (!flag)
        return;
    role = given;
    onRole = onColorFor(given);
}

ColorScheme seeded(const FlexColorScheme &d, const SchemeColors &c,
                   engine::SchemePalettes &palettes)
{
    const FlexKeyColors &kc = d.keyColors;
    const engine::SeedKeys keys = seedKeysOf(d, c);
    ColorScheme s;
    // Only a dynamic variant takes this path; a non-dynamic variant, or none, goes through the
    // tone-setup path, where toneSetupOf uses tones or the Material default.
    if (d.variant && engine::isDynamic(*d.variant)) {
        engine::DynamicSchemeOptions options;
        options.sourceColor = keys.primary;
        options.variant = *d.variant;
        // A grey source colour switches any dynamic variant to monochrome, mirroring the chroma
        // rule of toneSetupOf.
        if (!kc.useLegacyMonochromeSeedBehavior && isMonochrome(keys.primary))
            options.variant = engine::SchemeVariant::monochrome;
        options.contrastLevel = kc.contrastLevel;
        options.expressiveOnContainer = kc.expressiveOnContainer;
        options.secondaryKey = keys.secondary;
        options.tertiaryKey = keys.tertiary;
        options.errorKey = keys.error;
        options.neutralKey = keys.neutral;
        options.neutralVariantKey = keys.neutralVariant;
        // palettes is filled through the out-parameter so toScheme can hand it to applyFixedStyle.
        palettes = engine::dynamicPalettes(options);
        s = engine::dynamicScheme(options, palettes, d.brightness);
    } else {
        const engine::ToneSetup setup = toneSetupOf(d, keys);
        palettes = engine::seededPalettes(keys, setup);
        s = engine::seededScheme(keys, setup);
    }
    // The default error colours follow Material 3 if either Material 3 flag is set.
    const bool m3 = d.useMaterial3ErrorColors || d.useMaterial3;
    keep(kc.keepPrimary, c.primary, s.primary, s.onPrimary);
    keep(kc.keepPrimaryContainer, c.primaryContainer, s.primaryContainer, s.onPrimaryContainer);
    keep(kc.keepSecondary, c.secondary, s.secondary, s.onSecondary);
    keep(kc.keepSecondaryContainer, c.secondaryContainer, s.secondaryContainer,
         s.onSecondaryContainer);
    keep(kc.keepTertiary, c.tertiary, s.tertiary, s.onTertiary);
    keep(kc.keepTertiaryContainer, c.tertiaryContainer, s.tertiaryContainer, s.onTertiaryContainer);
    // A kept error role with no error colour in the set keeps the default error colour of the
    // mode.
    keep(kc.keepError, c.error.value_or(defaultErrorColor(d.brightness, m3)), s.error, s.onError);
    keep(kc.keepErrorContainer,
         c.errorContainer.value_or(defaultErrorContainerColor(d.brightness, m3)), s.errorContainer,
         s.onErrorContainer);
    return s;
}

// Builds the scheme directly from explicit colours without palettes: mains and containers are
// copied, on-colours come from onMain, and the neutral roles from fixed L* greys pulled toward the
// tint.
ColorScheme fromColors(const FlexColorScheme &d, const SchemeColors &c, Argb tint)
{
    const Brightness b = d.brightness;
    const bool light = b == Brightness::light;
    ColorScheme s;
    s.brightness = b;
    s.primary = c.primary;
    s.primaryContainer = c.primaryContainer;
    s.secondary = c.secondary;
    s.secondaryContainer = c.secondaryContainer;
    s.tertiary = c.tertiary;
    s.tertiaryContainer = c.tertiaryContainer;
    // The default error colours apply when Material 3 error colours are forced or the set has
    // none; a given error without a container gets one blended 70 % toward white in light mode,
    // black in dark.
    if (d.useMaterial3ErrorColors || !c.error) {
        const bool m3 = d.useMaterial3ErrorColors || d.useMaterial3;
        s.error = defaultErrorColor(b, m3);
        s.errorContainer = defaultErrorContainerColor(b, m3);
    } else {
        s.error = *c.error;
        s.errorContainer = c.errorContainer.value_or(
            engine::blendPercent(*c.error, light ? engine::kWhite : engine::kBlack, 70.0));
    }
    s.onPrimary = onMain(s.primary, d);
    s.onPrimaryContainer = onMain(s.primaryContainer, d);
    s.onSecondary = onMain(s.secondary, d);
    s.onSecondaryContainer = onMain(s.secondaryContainer, d);
    s.onTertiary = onMain(s.tertiary, d);
    s.onTertiaryContainer = onMain(s.tertiaryContainer, d);
    s.onError = onMain(s.error, d);
    s.onErrorContainer = onMain(s.errorContainer, d);

    using engine::argbFromLstar;
    using engine::blendPercent;
    // The neutral roles use fixed L* values per mode; the variant and outline roles blend 10 %
    // toward the tint and the inverse pair 5 %, so light mode's outline is L* 50 moved 10 % toward
    // the tint.
    s.onSurface = argbFromLstar(light ? 10.0 : 90.0);
    s.onSurfaceVariant = blendPercent(argbFromLstar(light ? 30.0 : 80.0), tint, 10.0);
    s.outline = blendPercent(argbFromLstar(light ? 50.0 : 60.0), tint, 10.0);
    s.outlineVariant = blendPercent(argbFromLstar(light ? 80.0 : 30.0), tint, 10.0);
    s.inverseSurface = blendPercent(argbFromLstar(light ? 20.0 : 90.0), tint, 5.0);
    s.onInverseSurface = blendPercent(argbFromLstar(light ? 95.0 : 20.0), tint, 5.0);
    const engine::Hct p = engine::Hct::fromArgb(c.primary);
    // inversePrimary keeps the primary's hue and chroma at tone 80 in light mode and 40 in dark.
    s.inversePrimary = engine::Hct::from(p.hue(), p.chroma(), light ? 80.0 : 40.0).argb();
    s.shadow = engine::kBlack;
    s.scrim = engine::kBlack;
    return s;
}

// Fills the fixed colour roles. A seeded scheme with no explicit style keeps what seeding gave. A
// seeded scheme, or the computed style, uses the passed palettes; any other style on an unseeded
// scheme seeds Material 3 palettes from its colours.
void applyFixedStyle(ColorScheme &s, const FlexColorScheme &d, const SchemeColors &c,
                     const engine::SchemePalettes &seededPalettes)
{
    const bool isSeeded = d.keyColors.useKeyColors;
    if (isSeeded && !d.fixedColorStyle)
        return; // the seeded palettes already gave them
    const FlexFixedColorStyle style = d.fixedColorStyle.value_or(FlexFixedColorStyle::computed);
    // The integer conversion requires FlexFixedColorStyle and engine::FixedColorStyle to list
    // their values in the same order.
    const auto engineStyle = engine::FixedColorStyle(int(style));
    if (isSeeded || engineStyle == engine::FixedColorStyle::computed) {
        engine::applyFixedColors(s, engineStyle, seededPalettes);
        return;
    }
    // Seeded fixed colours of an unseeded scheme: the Material 3 palettes of its colours.
    FlexColorScheme keyed = d;
    // A copy with the secondary and tertiary keys on, so each main colour keys its own palette;
    // the description itself is left unchanged.
    keyed.keyColors.useSecondary = keyed.keyColors.useTertiary = true;
    const engine::SeedKeys keys = seedKeysOf(keyed, c);
    engine::applyFixedColors(
        s, engineStyle,
        engine::seededPalettes(keys,
                               engine::toneSetup(engine::SchemeVariant::material, d.brightness)));
}

// Unseeded schemes first get the mode's grey surfaces, seeded ones keep their own; then all
// surfaces and containers blend toward the tint by the percentages surfaceBlend gives for mode,
// level and the white or true-black flag.
void blendSurfaces(ColorScheme &s, const FlexColorScheme &d, Argb tint, bool seededScheme)
{
    const bool light = d.brightness == Brightness::light;
    const bool plain = light ? d.lightIsWhite : d.darkIsTrueBlack;
    const SurfaceBlend blend = surfaceBlend(d.surfaceMode, d.blendLevel, plain);
    using engine::blendPercent;
    if (!seededScheme) {
        // The true-black greys apply only in dark mode with darkIsTrueBlack set.
        const SurfaceGreys g = surfaceGreys(d.brightness, !light && d.darkIsTrueBlack);
        s.surface = g.surface;
        s.surfaceDim = g.dim;
        s.surfaceBright = g.bright;
        s.surfaceContainerLowest = g.lowest;
        s.surfaceContainerLow = g.low;
        s.surfaceContainer = g.container;
        s.surfaceContainerHigh = g.high;
        s.surfaceContainerHighest = g.highest;
    }
    for (Argb *surface : {&s.surface, &s.surfaceDim, &s.surfaceBright})
        *surface = blendPercent(*surface, tint, blend.surface);
    for (Argb *container : {&s.surfaceContainerLowest, &s.surfaceContainerLow, &s.surfaceContainer,
                            &s.surfaceContainerHigh, &s.surfaceContainerHighest})
        *container = blendPercent(*container, tint, blend.containers);
    // On-surface colours blend toward the tint at half the blendOnLevel, so level 20 gives 10 %;
    // unlike onMain, this step does not check blendOnColors.
    if (d.subThemesData && d.subThemesData->blendOnLevel > 0) {
        const double on = d.subThemesData->blendOnLevel * 0.5;
        s.onSurface = blendPercent(s.onSurface, tint, on);
        s.onSurfaceVariant = blendPercent(s.onSurfaceVariant, tint, on);
    }
    s.surfaceTint = tint;
    // These roles copy final values, so they must follow the blending above.
    s.surfaceVariant = s.surfaceContainerHighest;
    s.background = s.surface;
    s.onBackground = s.onSurface;
}

} // namespace

// Picks the base set and applies the used-colour count and the two swaps; the result feeds both
// the seeded and the explicit paths of toScheme.
SchemeColors FlexColorScheme::effectiveColors() const
{
    const bool light = brightness == Brightness::light;
    const auto &description = engine::predefinedScheme(
        scheme ? engine::FlexScheme(int(*scheme)) : engine::FlexScheme::materialBaseline);
    // A predefined scheme wins over explicit colours; with neither, the Material baseline of this
    // brightness is used.
    const SchemeColors base
        = scheme || !colors ? (light ? description.light : description.dark) : *colors;

    SchemeColors c = base;
    // usedColors is clamped to 1 to 6; below 6 the set is rebuilt from its first colours. With 3,
    // primary, secondary and primaryContainer are kept and the other containers and tertiary are
    // computed.
    const int used = std::clamp(usedColors, 1, 6);
    if (used < 6) {
        SchemeColorsSeed seed;
        seed.primary = base.primary;
        if (used >= 2)
            seed.secondary = base.secondary;
        if (used >= 3)
            seed.primaryContainer = base.primaryContainer;
        if (used >= 4)
            seed.secondaryContainer = base.secondaryContainer;
        if (used >= 5)
            seed.tertiary = base.tertiary;
        seed.swapOnMaterial3 = base.swapOnMaterial3;
        c = schemeColorsFrom(seed, brightness);
        // schemeColorsFrom sets no app bar, error or reference colours, so they are copied back
        // from the base.
        c.appBarColor = base.appBarColor;
        c.error = base.error;
        c.errorContainer = base.errorContainer;
        c.primaryRef = base.primaryRef;
        // A reference is kept only while its colour is kept, so a computed secondary or tertiary
        // is never keyed by the old reference.
        c.secondaryRef = used >= 2 ? base.secondaryRef : std::nullopt;
        c.tertiaryRef = used >= 5 ? base.tertiaryRef : std::nullopt;
    }
    // Legacy schemes carry their accent as secondary; Material 3 wants it as tertiary.
    if (useMaterial3 && swapLegacyOnMaterial3 && c.swapOnMaterial3) {
        swapMains(c.secondary, c.secondaryContainer, c.secondaryRef, c.tertiary,
                  c.tertiaryContainer, c.tertiaryRef);
    }
    // This swap runs after the Material 3 swap, so with both on, primary trades places with the
    // colour that was tertiary.
    if (swapColors) {
        swapMains(c.primary, c.primaryContainer, c.primaryRef, c.secondary, c.secondaryContainer,
                  c.secondaryRef);
    }
    return c;
}

// The order of steps is required: effective colours, then the seeded or explicit scheme, then the
// fixed colours (which need the palettes), then surface blending (which needs the tint).
ColorScheme FlexColorScheme::toScheme() const
{
    const SchemeColors c = effectiveColors();
    ColorScheme s;
    engine::SchemePalettes palettes;
    Argb tint = 0;
    // The tint is surfaceTint when given, otherwise the seeded primary (which may be a kept
    // primary) or the set's primary.
    if (keyColors.useKeyColors) {
        s = seeded(*this, c, palettes);
        tint = surfaceTint.value_or(s.primary);
    } else {
        tint = surfaceTint.value_or(c.primary);
        s = fromColors(*this, c, tint);
    }
    // Brightness is set here for both paths, since the seeded path does not set it itself.
    s.brightness = brightness;
    applyFixedStyle(s, *this, c, palettes);
    blendSurfaces(s, *this, tint, keyColors.useKeyColors);
    return s;
}

} // namespace quillary
