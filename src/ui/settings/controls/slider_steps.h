#pragma once

#include <optional>

// The positions of a settings slider whose value may be "default" (none). The slider runs in
// `divisions` + 1 steps from one step below `min` to `max`; that lowest notch stands for default.
// Positions are whole numbers 0 .. divisions + 1; 0 is the default notch.
struct SliderSteps
{
    double min = 0.0;
    double max = 1.0;
    int divisions = 1;
    int valueScale = 1;

    // (max - min) / divisions, divisions taken as 1 when 0 or less.
    double step() const;
    int divisionCount() const { return divisions > 0 ? divisions : 1; }
    // The highest position.
    int lastPosition() const { return divisionCount() + 1; }

    // Where the slider sits: the value's notch when enabled and set, else the default notch.
    int positionOf(std::optional<double> value, bool enabled) const;
    // The value a position reports: none for the default notch.
    std::optional<double> valueAt(int position) const;
    // The position as shown on the slider's own scale (value times valueScale).
    double scaledAt(int position) const;
};
