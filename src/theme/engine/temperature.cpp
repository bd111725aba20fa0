#include "theme/engine/temperature.h"

#include "theme/engine/hct_solver.h"

#include <cmath>
#include <limits>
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

// How far `hue` lies past `from` going round by increasing hue, 0 up to 360.
double degreesPast(double from, double hue)
{
    return sanitizeDegrees(hue - from);
}

// The length of the arc from `from` round to `to` by increasing hue; equal ends stand for the
// whole circle.
double arcDegrees(double from, double to)
{
    return from == to ? 360.0 : degreesPast(from, to);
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
    // The coldest and the warmest hue cut the hue circle into two arcs. The complement lies on the
    // arc without the input: walking it a whole degree at a time from its start, the colour
    // whose relative temperature comes nearest the input's mirrored one (the first such).
    const double coldToWarm = arcDegrees(m_coldestHue, m_warmestHue);
    const bool inputIsColdToWarm = degreesPast(m_coldestHue, m_input.hue()) <= coldToWarm;
    const double arcStart = inputIsColdToWarm ? m_warmestHue : m_coldestHue;
    const double arcLength
        = inputIsColdToWarm ? arcDegrees(m_warmestHue, m_coldestHue) : coldToWarm;
    const double mirrored = 1.0 - relativeTemperature(m_input);

    int nearest = wholeHue(m_input.hue());
    double nearestError = std::numeric_limits<double>::infinity();
    for (int degrees = 0; degrees <= arcLength; ++degrees) {
        const int hue = wholeHue(arcStart + degrees);
        const double error = std::abs(relative(m_temps[hue]) - mirrored);
        if (error < nearestError) {
            nearestError = error;
            nearest = hue;
        }
    }
    return Hct::fromArgb(m_byHue[nearest]);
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
