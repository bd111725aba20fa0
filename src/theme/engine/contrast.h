#pragma once

// WCAG contrast between tones: the ratio (Y1 + 5) / (Y2 + 5) with relative luminance Y in 0..100,
// and the tones that reach a ratio against a given tone. Tone is CIE L*, so these work on HCT
// tones directly.

#include "theme/engine/argb.h"

namespace quillary::engine {

double contrastRatioOfYs(double y1, double y2);
double contrastRatioOfTones(double toneA, double toneB);
// The WCAG contrast ratio (1..21) of two opaque sRGB colours, in either order; alpha is ignored.
double contrastRatioOfArgb(Argb a, Argb b);

// The tone lighter (darker) than `tone` that reaches `ratio`, or -1 when none in 0..100 does.
double lighterTone(double tone, double ratio);
double darkerTone(double tone, double ratio);
// As above, but 100 (0) when no tone reaches the ratio.
double lighterToneUnsafe(double tone, double ratio);
double darkerToneUnsafe(double tone, double ratio);

// Whether text on a background of this tone reads better light than dark.
bool tonePrefersLightForeground(double tone);

// A contrast requirement that follows the contrast level: the ratios wanted at levels -1
// (reduced), 0 (standard), 0.5 (medium) and 1 (high), interpolated linearly in between.
struct ContrastCurve
{
    double low = 1.0;
    double normal = 1.0;
    double medium = 1.0;
    double high = 1.0;

    double at(double contrastLevel) const;
};

} // namespace quillary::engine
