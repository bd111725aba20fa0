#pragma once

// Theme extension with the colours of code samples, harmonised toward the theme's primary.

#include "theme/data/theme_color.h"
#include "theme/data/theme_enums.h"

#include <array>

namespace quillary {

struct CodeTheme
{
    static constexpr int kColorCount = 8;
    std::array<ThemeColor, kColorCount> colors {};

    // The base colours of a brightness.
    static CodeTheme base(Brightness brightness);
    // Every base colour harmonised toward `source` (HCT hue turned by half the difference, at
    // most 15 degrees).
    static CodeTheme harmonized(ThemeColor source, Brightness brightness);
    // Linear interpolation of every colour, t in 0..1.
    CodeTheme lerp(const CodeTheme &other, double t) const;
    // Another extension type does not interpolate: the result is this extension unchanged.
    template<class Other> CodeTheme lerp(const Other &, double) const { return *this; }

    friend bool operator==(const CodeTheme &, const CodeTheme &) = default;
};

struct TopicTheme
{
    static constexpr int kColorCount = 9;
    std::array<ThemeColor, kColorCount> colors {};

    static TopicTheme base(Brightness brightness);
    static TopicTheme harmonized(ThemeColor source, Brightness brightness);
    TopicTheme lerp(const TopicTheme &other, double t) const;
    template<class Other> TopicTheme lerp(const Other &, double) const { return *this; }

    friend bool operator==(const TopicTheme &, const TopicTheme &) = default;
};

} // namespace quillary
