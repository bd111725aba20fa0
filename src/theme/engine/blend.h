#pragma once

// Blending helpers for surface tints and state layers. All work on 8-bit sRGB channels, the way
// a painter composes colours on screen.

#include "theme/engine/argb.h"

namespace quillary::engine {

// `foreground` painted over `background` with the foreground's own alpha (source-over).
Argb alphaBlend(Argb foreground, Argb background);

// `overlay` at `percent` (0..100) opacity over an opaque `base`: the surface blend of Material
// theming ("blend level"). The result keeps the base's alpha.
Argb blendPercent(Argb base, Argb overlay, double percent);

// Linear interpolation of all four channels, t in 0..1 (clamped).
Argb lerpArgb(Argb a, Argb b, double t);

// The colour with its alpha replaced by opacity (0..1) * 255, rounded.
Argb withOpacity(Argb c, double opacity);

// The colour moved toward white (amount > 0) or black (amount < 0) by |amount| (0..1) in HCT
// tone, hue and chroma kept.
Argb shiftTone(Argb c, double amount);

} // namespace quillary::engine
