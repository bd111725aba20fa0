/*
 * Rotates a design colour's HCT hue toward a source colour's hue, keeping the design's chroma,
 * tone and alpha.
 */
#include "theme/engine/harmonize.h"

#include "theme/engine/hct.h"

#include <algorithm>

namespace quillary::engine {

Argb harmonize(Argb designColor, Argb sourceColor)
{
    const Hct design = Hct::fromArgb(designColor);
    const Hct source = Hct::fromArgb(sourceColor);
    // Half the hue difference, capped: a 20-degree difference rotates 10, a 60-degree one only 15.
    const double rotation
        = std::min(differenceDegrees(design.hue(), source.hue()) * 0.5, kMaxHarmonizeRotation);
    const double hue
        = sanitizeDegrees(design.hue() + rotation * rotationDirection(design.hue(), source.hue()));
    return withAlpha(Hct::from(hue, design.chroma(), design.tone()).argb(), alphaOf(designColor));
}

} // namespace quillary::engine
