/*
 * Composes colours channel by channel in 8-bit sRGB, each result rounded to the nearest integer.
 * Only shiftTone leaves sRGB: it goes through HCT to change lightness while keeping hue and
 * chroma.
 */
#include "theme/engine/blend.h"

#include "theme/engine/hct.h"

#include <algorithm>
#include <cmath>

namespace quillary::engine {

namespace {

int channelLerp(int a, int b, double t)
{
    return int(std::lround(a + (b - a) * t));
}

} // namespace

Argb alphaBlend(Argb foreground, Argb background)
{
    const double fa = alphaOf(foreground) / 255.0;
    // Fully opaque and fully transparent foregrounds return at once.
    if (fa >= 1.0)
        return foreground;
    if (fa <= 0.0)
        return background;
    const double ba = alphaOf(background) / 255.0;
    const double outA = fa + ba * (1.0 - fa);
    if (outA <= 0.0)
        return kTransparent;
    auto mix = [&](int f, int b) {
        // Source-over on non-premultiplied channels: each is weighted by its alpha contribution
        // and divided by the output alpha. Foreground alpha 0.5 over an opaque background gives
        // outA 1 and the plain average.
        return int(std::lround((f * fa + b * ba * (1.0 - fa)) / outA));
    };
    return argbFromRgb(mix(redOf(foreground), redOf(background)),
                       mix(greenOf(foreground), greenOf(background)),
                       mix(blueOf(foreground), blueOf(background)), int(std::lround(outA * 255.0)));
}

Argb blendPercent(Argb base, Argb overlay, double percent)
{
    // At 25 percent each channel moves a quarter of the way from base to overlay.
    const double t = std::clamp(percent, 0.0, 100.0) / 100.0;
    return argbFromRgb(channelLerp(redOf(base), redOf(overlay), t),
                       channelLerp(greenOf(base), greenOf(overlay), t),
                       channelLerp(blueOf(base), blueOf(overlay), t), alphaOf(base));
}

Argb lerpArgb(Argb a, Argb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return argbFromRgb(channelLerp(redOf(a), redOf(b), t), channelLerp(greenOf(a), greenOf(b), t),
                       channelLerp(blueOf(a), blueOf(b), t),
                       channelLerp(alphaOf(a), alphaOf(b), t));
}

Argb withOpacity(Argb c, double opacity)
{
    return withAlpha(c, int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0)));
}

Argb shiftTone(Argb c, double amount)
{
    const Hct hct = Hct::fromArgb(c);
    amount = std::clamp(amount, -1.0, 1.0);
    const double tone
        = amount >= 0.0 ? hct.tone() + (100.0 - hct.tone()) * amount : hct.tone() * (1.0 + amount);
    // The original alpha is put back on the HCT result.
    return withAlpha(Hct::from(hct.hue(), hct.chroma(), tone).argb(), alphaOf(c));
}

} // namespace quillary::engine
