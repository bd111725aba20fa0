#include "theme/engine/tonal_palette.h"

#include "theme/engine/hct_solver.h"

#include <algorithm>
#include <array>
#include <cmath>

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

    // The chroma sRGB reaches at a whole tone, as the solved colour measures it.
    std::array<double, 101> peaks;
    peaks.fill(-1.0);
    auto peakAt = [&](int tone) {
        double &peak = peaks[std::size_t(std::clamp(tone, 0, 100))];
        if (peak < 0.0)
            peak = Hct::from(m_hue, 200.0, tone).chroma();
        return peak;
    };
    constexpr double kTolerance = 0.01;
    constexpr int kPivot = 50; // the tone where most hues have the most chroma

    // Bisect the whole tones 0..100. Where the middle tone holds the chroma, keep the half nearer
    // the pivot; where it does not, keep the half toward the chroma peak.
    int low = 0;
    int high = 100;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (peakAt(middle) >= m_chroma - kTolerance) {
            if (std::abs(low - kPivot) < std::abs(high - kPivot)) {
                high = middle;
            } else {
                if (low == middle)
                    break;
                low = middle;
            }
        } else if (peakAt(middle) < peakAt(middle + 1)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return Hct::from(m_hue, m_chroma, low);
}

} // namespace quillary::engine
