#pragma once

// Solving HCT for sRGB: the colour with a CAM16 hue, a CAM16 chroma and an L* tone. When the
// chroma asked for is beyond what sRGB can show at that hue and tone, the result is the most
// chromatic sRGB colour of that hue and tone (chroma clamped to the gamut); tone is always kept.
//
// Method: for a tone, the colours of equal Y form a plane section of the linear-RGB cube.
// Inside it, lightness J is found by a few Newton steps for the requested hue and chroma (to the
// precision the 8-bit answer needs); when that leaves the cube, the hue is located on the
// section's boundary polygon instead. Very near white the section does not reach every hue;
// such a hue gets the corner where the reached hues end (see boundaryColor).

#include "theme/engine/argb.h"

#include <span>

namespace quillary::engine {

// Recent answers are kept per thread (a pure function of the request, so results are identical).
Argb solveHct(double hue, double chroma, double tone);
// The same without the cache.
Argb solveHctUncached(double hue, double chroma, double tone);

// Every whole-degree hue (index = hue) at one chroma and tone: the same answers as solveHct,
// without filling its cache.
void solveHueCircle(double chroma, double tone, std::span<Argb, 360> out);

// The largest CAM16 chroma that sRGB reaches at the hue and tone.
double maxChroma(double hue, double tone);

} // namespace quillary::engine
