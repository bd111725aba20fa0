#pragma once

// Fixed geometry of text fields, in logical pixels (the theme adds the content padding and the
// visual density on top): the lines inside the container, the icons, the floating label and its
// notch in an outlined border, the supporting text under the field.
struct InputMetrics
{
    static constexpr double textLineHeight = 24; // one bodyLarge line
    static constexpr double floatingLabelLineHeight = 16; // label line in filled/underlined fields
    static constexpr double minFieldHeight = 24;
    // A field whose border kind differs from the theme's gains or loses the label line.
    static constexpr double borderKindHeightChange = 16;
    static constexpr double labelToTextGap = 4;
    static constexpr double restingLabelSize = 16; // bodyLarge
    static constexpr double floatingLabelSize = 12; // bodySmall
    static constexpr int labelFloatMs = 150;
    // The notch cut into an outlined border for the floated label.
    static constexpr double notchStartInset = 4;
    static constexpr double notchExtraWidth = 8;
    static constexpr double notchClipMargin = 2;
    static constexpr double iconSize = 24;
    static constexpr double iconInset = 12;
    static constexpr double iconToTextGap = 16;
    static constexpr double supportGap = 4;
    static constexpr double supportLineHeight = 16;
    static constexpr int preferredWidth = 280;
    static constexpr int minimumWidth = 120;
};
