/*
 * Maps bubble sizes to radii with a linear scale over the range of every size in a chart.
 */
#include "ui/widgets/chart/bubble_scale.h"

#include <algorithm>
#include <limits>

BubbleScale BubbleScale::over(const QList<QList<double>> &sizes, double minRadius, double maxRadius)
{
    BubbleScale scale {.minRadius = minRadius, .maxRadius = maxRadius};
    // The minimum starts above and the maximum below any value. With no sizes, lo stays above hi,
    // the range stays 0 to 0, and radius() then returns maxRadius.
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (const QList<double> &series : sizes) {
        for (double size : series) {
            lo = std::min(lo, size);
            hi = std::max(hi, size);
        }
    }
    if (lo <= hi) {
        scale.minSize = lo;
        scale.maxSize = hi;
    }
    return scale;
}

double BubbleScale::radius(double size) const
{
    if (maxSize <= minSize)
        return maxRadius;
    // For sizes 10 to 50 and radii 3 to 10, size 30 gives t = 0.5 and a radius of 6.5; sizes
    // outside the range are clamped.
    const double t = std::clamp((size - minSize) / (maxSize - minSize), 0.0, 1.0);
    return minRadius + t * (maxRadius - minRadius);
}
