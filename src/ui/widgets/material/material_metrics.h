#pragma once

#include "ui/style/slider_painter.h"

// Fixed geometry of the Material components of the kit, in logical pixels (durations in
// milliseconds), one group per component; the theme's sizes come on top.
struct MaterialMetrics
{
    struct AlertDialog
    {
        static constexpr int padding = 24;
        static constexpr int minWidth = 280;
        static constexpr int maxWidth = 560;
        static constexpr double scrimOpacity = 0.32;
        static constexpr int fadeMs = 150; // opening and closing fade
    };

    struct CircularProgressIndicator
    {
        static constexpr double stroke = 4;
        static constexpr double diameter = 40;
    };

    struct ConnectedButtons
    {
        static constexpr int icon = 18;
        static constexpr int toggleIcon = 24;
        static constexpr int gap = 8;
        static constexpr int padding = 12;
    };

    struct DatePicker
    {
        static constexpr int cell = 40;
        static constexpr int rows = 6;
    };

    struct FloatingActionButton
    {
        static constexpr int shadowRoom = 6; // the shadow shows inside the widget
    };

    struct MaterialSwitch
    {
        static constexpr double trackWidth = 52;
        static constexpr double trackHeight = 32;
        static constexpr double halo = 40;
        static constexpr double cupertinoWidth = 51;
        static constexpr double cupertinoHeight = 31;
        static constexpr int toggleMs = 200;
    };

    struct RangeSlider
    {
        static constexpr double inset = SliderPainter::kHalo / 2.0;
    };

    struct TimePicker
    {
        static constexpr double boxWidth = 96;
        static constexpr double boxHeight = 80;
        static constexpr double dial = 256;
        static constexpr double gap = 24;
        static constexpr double number = 48; // selection circle on the dial
        static constexpr double inputLabel = 28; // "Hour" / "Minute" under the boxes (input mode)
    };
};
