#pragma once

namespace quillary {

// How compact components are laid out: 0 is standard, each step of -1 removes 4 pixels from a
// component's height (vertical) or width (horizontal).
struct VisualDensity
{
    double horizontal = 0.0;
    double vertical = 0.0;

    static constexpr VisualDensity standard() { return {0.0, 0.0}; }
    static constexpr VisualDensity comfortable() { return {-1.0, -1.0}; }
    static constexpr VisualDensity compact() { return {-2.0, -2.0}; }

    // The size change of a component in logical pixels for this density.
    constexpr double verticalOffset() const { return vertical * 4.0; }
    constexpr double horizontalOffset() const { return horizontal * 4.0; }

    friend constexpr bool operator==(const VisualDensity &, const VisualDensity &) = default;
};

} // namespace quillary
