/*
 * Flags colours whose rounded hue is 90..111, rounded chroma above 16 and rounded tone below 65,
 * and replaces such a colour by the same hue and chroma at tone 70.
 */
#include "theme/engine/dislike.h"

#include <cmath>

namespace quillary::engine {

bool isDisliked(const Hct &hct)
{
    const double hue = std::round(hct.hue());
    const bool yellowGreen = hue >= 90.0 && hue <= 111.0;
    return yellowGreen && std::round(hct.chroma()) > 16.0 && std::round(hct.tone()) < 65.0;
}

Hct fixIfDisliked(const Hct &hct)
{
    return isDisliked(hct) ? Hct::from(hct.hue(), hct.chroma(), 70.0) : hct;
}

} // namespace quillary::engine
