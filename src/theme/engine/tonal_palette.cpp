#include "theme/engine/tonal_palette.h"

#include "theme/engine/hct_solver.h"

#include <algorithm>

namespace quillary::engine {

TonalPalette TonalPalette::fromArgb(Argb argb)
{
    return fromHct(Hct::fromArgb(argb));
}

TonalPalette TonalPalette::fromHct(const Hct &hct)
{
    return TonalPalette(hct.hue(), hct.chroma(), true, hct.argb());
}

TonalPalette TonalPalette::fromHueAndChroma(double hue, double chroma)
{
    return TonalPalette(sanitizeDegrees(hue), std::max(0.0, chroma), false, kBlack);
}

Argb TonalPalette::tone(double tone) const
{
    return solveHct(m_hue, m_chroma, tone);
}

Hct TonalPalette::keyColor() const
{
    if (m_hasKey)
        return Hct::fromArgb(m_key);

    // What the hue can show at a whole tone: the chroma of the colour solved for far more chroma
    // than sRGB holds. A tone counts as reaching the palette's chroma when it falls short by
    // rounding at most.
    constexpr double kBeyondGamut = 200.0;
    constexpr double kRoundingSlack = 0.01;
    auto shownAt = [this](int tone) {
        return Hct::from(m_hue, kBeyondGamut, tone).chroma();
    };

    // Tones in order of their distance from 50 (below before above): the first that reaches the
    // chroma is the key. When none does, the most chromatic one seen is.
    int mostChromaticTone = 50;
    double mostChroma = -1.0;
    for (int i = 0; i <= 100; ++i) {
        const int distance = (i + 1) / 2;
        const int tone = i % 2 == 1 ? 50 - distance : 50 + distance;
        const double shown = shownAt(tone);
        if (shown >= m_chroma - kRoundingSlack)
            return Hct::from(m_hue, m_chroma, tone);
        if (shown > mostChroma) {
            mostChroma = shown;
            mostChromaticTone = tone;
        }
    }
    return Hct::from(m_hue, m_chroma, mostChromaticTone);
}

} // namespace quillary::engine
