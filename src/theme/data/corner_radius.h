#pragma once

namespace quillary {

// The corner rounding of a component: a fixed radius, or a stadium (half the height).
struct CornerRadius
{
    double radius = 0.0;
    bool stadium = false;

    static constexpr CornerRadius circular(double r) { return {r, false}; }
    static constexpr CornerRadius fullyRounded() { return {0.0, true}; }

    // The radius to paint for a component of the given height.
    constexpr double resolve(double height) const { return stadium ? height / 2.0 : radius; }

    friend constexpr bool operator==(const CornerRadius &, const CornerRadius &) = default;
};

} // namespace quillary
