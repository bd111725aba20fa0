#include "theme/engine/temperature.h"

#include "theme/engine/hct_solver.h"

#include <cmath>
#include <numbers>

namespace quillary::engine {

namespace {

int wrapHue(int hue)
{
    return ((hue % 360) + 360) % 360;
}

// Whether `hue` lies on the arc that runs from `from` to `to` by increasing angle.
bool onArc(int hue, int from, int to)
{
    return wrapHue(hue - from) <= wrapHue(to - from);
}

} // namespace

double rawTemperature(Argb color)
{
    const auto lab = labFromArgb(color);
    const double hue = sanitizeDegrees(std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi);
    const double chroma = std::hypot(lab[1], lab[2]);
    return -0.5
        + 0.02 * std::pow(chroma, 1.07)
        * std::cos(sanitizeDegrees(hue - 50.0) * std::numbers::pi / 180.0);
}

TemperatureCache::TemperatureCache(const Hct &input)
    : m_input(input)
{
    solveHueCircle(input.chroma(), input.tone(), m_byHue);
    for (int hue = 0; hue < 360; ++hue) {
        m_temps[hue] = rawTemperature(m_byHue[hue]);
        if (m_temps[hue] < m_temps[m_coldestHue])
            m_coldestHue = hue;
        if (m_temps[hue] > m_temps[m_warmestHue])
            m_warmestHue = hue;
    }
}

double TemperatureCache::relativeTemperature(const Hct &color) const
{
    const double range = m_temps[m_warmestHue] - m_temps[m_coldestHue];
    if (range == 0.0)
        return 0.5;
    return (rawTemperature(color.argb()) - m_temps[m_coldestHue]) / range;
}

Hct TemperatureCache::complement() const
{
    const int inputHue = wrapHue(int(std::lround(m_input.hue())));
    // The two arcs between the coldest and the warmest hue; search the one without the input.
    const bool inputOnColdToWarm = onArc(inputHue, m_coldestHue, m_warmestHue);
    const int from = inputOnColdToWarm ? m_warmestHue : m_coldestHue;
    const int to = inputOnColdToWarm ? m_coldestHue : m_warmestHue;
    const double target = 1.0 - relativeTemperature(m_input);
    const double range = m_temps[m_warmestHue] - m_temps[m_coldestHue];

    Argb best = m_byHue[inputHue];
    double bestError = 1e9;
    for (int step = 0; step <= wrapHue(to - from); ++step) {
        const int hue = wrapHue(from + step);
        const double relative = range == 0.0 ? 0.5 : (m_temps[hue] - m_temps[m_coldestHue]) / range;
        const double error = std::abs(relative - target);
        if (error < bestError) {
            bestError = error;
            best = m_byHue[hue];
        }
    }
    return Hct::fromArgb(best);
}

Hct TemperatureCache::analogousStep(int divisions) const
{
    const int start = wrapHue(int(std::lround(m_input.hue())));
    const double range = m_temps[m_warmestHue] - m_temps[m_coldestHue];
    if (range == 0.0 || divisions <= 0)
        return Hct::fromArgb(m_byHue[wrapHue(start + 360 / std::max(1, divisions))]);
    auto relative = [&](int hue) {
        return (m_temps[hue] - m_temps[m_coldestHue]) / range;
    };

    double total = 0.0;
    for (int i = 0; i < 360; ++i)
        total += std::abs(relative(wrapHue(start + i + 1)) - relative(wrapHue(start + i)));
    const double step = total / divisions;

    double travelled = 0.0;
    for (int i = 0; i < 360; ++i) {
        const int hue = wrapHue(start + i + 1);
        travelled += std::abs(relative(hue) - relative(wrapHue(start + i)));
        if (travelled >= step)
            return Hct::fromArgb(m_byHue[hue]);
    }
    return Hct::fromArgb(m_byHue[start]);
}

} // namespace quillary::engine
