#pragma once

#include <QPointF>

// Fixed geometry of check boxes and radio buttons, in logical pixels: an 18 box or a 9 radius
// ring in a 40 state-layer circle (less with a denser visual density), then the label. The
// check mark's points are offsets from the box's top-left corner.
struct SelectionMetrics
{
    static constexpr int stateLayerSide = 40;
    static constexpr int labelGap = 4;
    static constexpr double focusRingInset = 2;
    static constexpr double checkboxSide = 18;
    static constexpr double checkboxBorderWidth = 2;
    static constexpr double checkMarkWidth = 2;
    static constexpr QPointF checkMarkStart {3.8, 9.2};
    static constexpr QPointF checkMarkCorner {7.2, 12.6};
    static constexpr QPointF checkMarkEnd {14.2, 5.6};
    static constexpr double partialMarkInset = 4; // the dash of a partly checked box
    static constexpr double radioRadius = 9;
    static constexpr double radioBorderWidth = 2;
    static constexpr double radioDotRadius = 5;
};
