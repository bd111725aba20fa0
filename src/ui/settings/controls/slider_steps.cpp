/*
 * Converts between slider notches and values, notch 0 standing for none. For example, min 0, max
 * 20 and 40 divisions give a step of 0.5, so value 2.0 sits at (2.0 + 0.5) / 0.5 = 5, and
 * valueAt(5) gives 0 + 4 × 0.5 = 2.0.
 */
#include "ui/settings/controls/slider_steps.h"

#include <algorithm>
#include <cmath>

namespace {
// Removes the binary noise of repeated step arithmetic (0.85000000000000009 -> 0.85).
double tidy(double v)
{
    return std::round(v * 1e9) / 1e9;
}
} // namespace

double SliderSteps::step() const
{
    return (max - min) / divisionCount();
}

int SliderSteps::positionOf(std::optional<double> value, bool enabled) const
{
    if (!enabled || !value)
        return 0;
    const double lowest = min - step();
    const long p = std::lround((*value - lowest) / step());
    return int(std::clamp<long>(p, 0, lastPosition()));
}

std::optional<double> SliderSteps::valueAt(int position) const
{
    if (position <= 0)
        return std::nullopt;
    return tidy(min + (position - 1) * step());
}

double SliderSteps::scaledAt(int position) const
{
    return tidy((min - step() + position * step()) * valueScale);
}
