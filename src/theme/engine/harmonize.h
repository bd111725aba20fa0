#pragma once

// Material 3 colour harmonisation: a design colour's HCT hue turns toward a source colour's hue
// by half their difference, at most 15 degrees; chroma and tone stay.

#include "theme/engine/argb.h"

namespace quillary::engine {

inline constexpr double kMaxHarmonizeRotation = 15.0;

Argb harmonize(Argb designColor, Argb sourceColor);

} // namespace quillary::engine
