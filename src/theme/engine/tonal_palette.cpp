#include "theme/engine/tonal_palette.h"

#include "theme/engine/hct_solver.h"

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
    constexpr double kTolerance = 0.01;
    if (maxChroma(m_hue, 50.0) >= m_chroma - kTolerance)
        return Hct::from(m_hue, m_chroma, 50.0);

    // The tone where this hue is most chromatic.
    constexpr double kInvPhi = 0.6180339887498949;
    double lo = 1.0;
    double hi = 99.0;
    for (int i = 0; i < 40 && hi - lo > 0.01; ++i) {
        const double m1 = hi - (hi - lo) * kInvPhi;
        const double m2 = lo + (hi - lo) * kInvPhi;
        if (maxChroma(m_hue, m1) < maxChroma(m_hue, m2))
            lo = m1;
        else
            hi = m2;
    }
    const double cuspTone = 0.5 * (lo + hi);
    if (maxChroma(m_hue, cuspTone) <= m_chroma)
        return Hct::from(m_hue, m_chroma, cuspTone);

    // Walk from 50 toward the cusp to the first tone that reaches the chroma.
    double far = cuspTone;
    double near = 50.0;
    for (int i = 0; i < 30 && std::abs(far - near) > 0.01; ++i) {
        const double mid = 0.5 * (near + far);
        if (maxChroma(m_hue, mid) >= m_chroma - kTolerance)
            far = mid;
        else
            near = mid;
    }
    return Hct::from(m_hue, m_chroma, far);
}

} // namespace quillary::engine
