/*
 * Derives a full colour set from a seed through HCT. Each missing container keeps its colour's hue
 * and chroma at a fixed tone per mode, and missing secondary and tertiary colours come from the
 * primary's hue turned and desaturated. withDefaultError() strips a set's own error colours.
 */
#include "theme/data/flex_scheme_data.h"

#include "theme/engine/hct.h"

namespace quillary {

using engine::Brightness;
using engine::Hct;

namespace {

Argb containerOf(Argb color, Brightness brightness)
{
    const Hct hct = Hct::fromArgb(color);
    // Only the tone changes, so a container stays the same hue and colourfulness as its colour.
    return Hct::from(hct.hue(), hct.chroma(), brightness == Brightness::light ? 90.0 : 30.0).argb();
}

Argb turned(Argb color, double degrees, double chromaFactor)
{
    const Hct hct = Hct::fromArgb(color);
    // The tone is kept, so only hue and chroma move away from the primary.
    return Hct::from(engine::sanitizeDegrees(hct.hue() + degrees), hct.chroma() * chromaFactor,
                     hct.tone())
        .argb();
}

} // namespace

SchemeColors schemeColorsFrom(const SchemeColorsSeed &seed, Brightness brightness)
{
    SchemeColors c;
    c.primary = seed.primary;
    // The secondary and tertiary containers are derived from the final secondary and tertiary,
    // given or computed, so the secondary and tertiary must be set before their containers.
    c.primaryContainer = seed.primaryContainer.value_or(containerOf(seed.primary, brightness));
    c.secondary = seed.secondary.value_or(turned(seed.primary, -15.0, 0.6));
    c.secondaryContainer = seed.secondaryContainer.value_or(containerOf(c.secondary, brightness));
    c.tertiary = seed.tertiary.value_or(turned(seed.primary, 60.0, 0.8));
    c.tertiaryContainer = seed.tertiaryContainer.value_or(containerOf(c.tertiary, brightness));
    c.swapOnMaterial3 = seed.swapOnMaterial3;
    return c;
}

// With no error colour in the set, fromColors falls back to the mode's default error and error
// container colours.
SchemeColors withDefaultError(SchemeColors colors)
{
    colors.error.reset();
    colors.errorContainer.reset();
    return colors;
}

} // namespace quillary
