/*
 * Computes contrast ratios as (lighter Y + 5) / (darker Y + 5), from luminances, L* tones or ARGB
 * colours. It also inverts that formula to find the tone lighter or darker than a given tone that
 * reaches a ratio. lighterTone and darkerTone return -1 when no tone in 0..100 works, and the
 * Unsafe variants map that -1 to 100 or 0. ContrastCurve::at turns a contrast level into a
 * required ratio.
 */
#include "theme/engine/contrast.h"

#include "theme/engine/argb.h"

#include <algorithm>
#include <cmath>

namespace quillary::engine {

namespace {

// Tolerances for landing on a ratio: the tone found is nudged by this much in L* so that
// rounding to 8-bit channels does not drop the ratio below the target.
constexpr double kToneNudge = 0.4;
constexpr double kRatioTolerance = 0.04;

} // namespace

double contrastRatioOfYs(double y1, double y2)
{
    const double lighter = std::max(y1, y2);
    const double darker = std::min(y1, y2);
    // Example: Y 100 against Y 0 gives 105 / 5 = 21, the largest ratio; equal Ys give 1.
    return (lighter + 5.0) / (darker + 5.0);
}

double contrastRatioOfTones(double toneA, double toneB)
{
    return contrastRatioOfYs(yFromLstar(std::clamp(toneA, 0.0, 100.0)),
                             yFromLstar(std::clamp(toneB, 0.0, 100.0)));
}

double contrastRatioOfArgb(Argb a, Argb b)
{
    return contrastRatioOfYs(xyzFromArgb(a)[1], xyzFromArgb(b)[1]);
}

double lighterTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = yFromLstar(tone);
    // Solves (lightY + 5) / (darkY + 5) = ratio for lightY; a result above 100 means not even tone
    // 100 reaches the ratio.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    if (lightY < 0.0 || lightY > 100.0)
        return -1.0;
    const double reached = contrastRatioOfYs(lightY, darkY);
    if (reached < ratio && std::abs(reached - ratio) > kRatioTolerance)
        return -1.0;
    // The nudge comes after the ratio check, so the returned tone slightly overshoots the exact
    // ratio rather than landing on it.
    const double result = lstarFromY(lightY) + kToneNudge;
    return (result < 0.0 || result > 100.0) ? -1.0 : result;
}

double darkerTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = yFromLstar(tone);
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    if (darkY < 0.0 || darkY > 100.0)
        return -1.0;
    const double reached = contrastRatioOfYs(lightY, darkY);
    if (reached < ratio && std::abs(reached - ratio) > kRatioTolerance)
        return -1.0;
    const double result = lstarFromY(darkY) - kToneNudge;
    return (result < 0.0 || result > 100.0) ? -1.0 : result;
}

double lighterToneUnsafe(double tone, double ratio)
{
    const double t = lighterTone(tone, ratio);
    return t < 0.0 ? 100.0 : t;
}

double darkerToneUnsafe(double tone, double ratio)
{
    const double t = darkerTone(tone, ratio);
    return t < 0.0 ? 0.0 : t;
}

bool tonePrefersLightForeground(double tone)
{
    // Rounded first, so tone 59.6 counts as 60 and prefers dark text.
    return std::round(tone) < 60.0;
}

double ContrastCurve::at(double level) const
{
    if (level <= -1.0)
        return low;
    if (level < 0.0)
        return low + (normal - low) * (level + 1.0);
    // Example: level 0.25 with normal 4.5 and medium 7 gives 4.5 + 2.5 * 0.5 = 5.75.
    if (level < 0.5)
        return normal + (medium - normal) * (level / 0.5);
    if (level < 1.0)
        return medium + (high - medium) * ((level - 0.5) / 0.5);
    return high;
}

} // namespace quillary::engine
