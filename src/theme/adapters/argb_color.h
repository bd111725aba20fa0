#pragma once

#include <compare>
#include <cstdint>

namespace quillary {

// A colour as a 32-bit ARGB value, alpha in the top byte (0xAARRGGBB). This is the form in which
// theme settings hold and store colours; the theme builders turn it into their own colour type.
struct ArgbColor
{
    std::uint32_t value = 0;

    constexpr ArgbColor() = default;
    constexpr explicit ArgbColor(std::uint32_t argb)
        : value(argb)
    { }

    constexpr std::uint8_t alpha() const { return static_cast<std::uint8_t>(value >> 24); }
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(value >> 16); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(value >> 8); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(value); }

    friend constexpr bool operator==(ArgbColor, ArgbColor) = default;
    friend constexpr auto operator<=>(ArgbColor, ArgbColor) = default;
};

} // namespace quillary
