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

// The whole hue nearest a hue in degrees (360 is 0 again).
int wholeHue(double hue)
{
    return wrapHue(int(std::lround(hue)));
}

// Whether `hue` lies on the arc that runs from `from` to `to` by increasing angle, both ends
// included; equal ends stand for the whole circle.
bool onArc(double hue, double from, double to)
{
    return from < to ? (from <= hue && hue <= to) : (from <= hue || hue <= to);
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
    int coldest = 0;
    int warmest = 0;
    for (int hue = 0; hue < 360; ++hue) {
        m_temps[hue] = rawTemperature(m_byHue[hue]);
        if (m_temps[hue] < m_temps[coldest])
            coldest = hue;
        if (m_temps[hue] >= m_temps[warmest])
            warmest = hue;
    }
    m_coldestTemp = m_temps[coldest];
    m_warmestTemp = m_temps[warmest];
    m_coldestHue = Hct::fromArgb(m_byHue[coldest]).hue();
    m_warmestHue = Hct::fromArgb(m_byHue[warmest]).hue();

    // The input takes part as it is (it may lie beyond what its chroma reaches at other hues).
    const double inputTemp = rawTemperature(input.argb());
    if (inputTemp < m_coldestTemp) {
        m_coldestTemp = inputTemp;
        m_coldestHue = input.hue();
    }
    if (inputTemp >= m_warmestTemp) {
        m_warmestTemp = inputTemp;
        m_warmestHue = input.hue();
    }
}

double TemperatureCache::relative(double temperature) const
{
    const double range = m_warmestTemp - m_coldestTemp;
    if (range == 0.0)
        return 0.5;
    return (temperature - m_coldestTemp) / range;
}

double TemperatureCache::relativeTemperature(const Hct &color) const
{
    return relative(rawTemperature(color.argb()));
}

Hct TemperatureCache::complement() const
{
    // The two arcs between the coldest and the warmest hue; search the one without the input,
    // whole degree by whole degree from its start.
    const bool inputOnColdToWarm = onArc(m_input.hue(), m_coldestHue, m_warmestHue);
    const double from = inputOnColdToWarm ? m_warmestHue : m_coldestHue;
    const double to = inputOnColdToWarm ? m_coldestHue : m_warmestHue;
    const double target = 1.0 - relativeTemperature(m_input);

    Argb best = m_byHue[wholeHue(m_input.hue())];
    double bestError = 1e9;
    for (int step = 0; step <= 360; ++step) {
        const double hue = sanitizeDegrees(from + step);
        if (!onArc(hue, from, to))
            continue;
        const int index = wholeHue(hue);
        const double error = std::abs(relative(m_temps[index]) - target);
        if (error < bestError) {
            bestError = error;
            best = m_byHue[index];
        }
    }
    return Hct::fromArgb(best);
}

Hct TemperatureCache::analogousStep(int divisions) const
{
    const int start = wholeHue(m_input.hue());
    auto delta = [&](int hue) {
        return std::abs(relative(m_temps[wrapHue(hue)]) - relative(m_temps[wrapHue(hue - 1)]));
    };
    // The temperature travelled from the input's whole hue round to the hue just before it.
    double total = 0.0;
    for (int i = 1; i < 360; ++i)
        total += delta(start + i);
    const double step = total / std::max(1, divisions);

    double travelled = 0.0;
    for (int i = 1; i < 360; ++i) {
        travelled += delta(start + i);
        if (travelled >= step)
            return Hct::fromArgb(m_byHue[wrapHue(start + i)]);
    }
    return Hct::fromArgb(m_byHue[start]);
}

} // namespace quillary::engine
