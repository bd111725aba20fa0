#pragma once

#include <QMarginsF>

namespace quillary {

// Padding by side, start and end following the reading direction.
struct EdgePadding
{
    double start = 0.0;
    double top = 0.0;
    double end = 0.0;
    double bottom = 0.0;

    static constexpr EdgePadding all(double v) { return {v, v, v, v}; }
    static constexpr EdgePadding symmetric(double horizontal, double vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }

    // Left/top/right/bottom margins for a layout direction.
    QMarginsF toMargins(bool rightToLeft = false) const
    {
        return rightToLeft ? QMarginsF(end, top, start, bottom)
                           : QMarginsF(start, top, end, bottom);
    }

    friend constexpr bool operator==(const EdgePadding &, const EdgePadding &) = default;
};

} // namespace quillary
