#pragma once

#include <QColor>
#include <cstdint>

namespace quillary {

// A resolved theme colour: 32-bit ARGB, alpha in the top byte. Converts to QColor with its alpha
// (QColor's own QRgb constructor would drop it).
struct ThemeColor
{
    std::uint32_t argb = 0xFF000000u;

    constexpr ThemeColor() = default;
    constexpr ThemeColor(std::uint32_t value)
        : argb(value)
    { }

    constexpr int alpha() const { return int(argb >> 24); }
    constexpr int red() const { return int((argb >> 16) & 0xFFu); }
    constexpr int green() const { return int((argb >> 8) & 0xFFu); }
    constexpr int blue() const { return int(argb & 0xFFu); }

    QColor toQColor() const { return QColor::fromRgba(argb); }
    operator QColor() const { return toQColor(); }

    // "#AARRGGBB" in upper case.
    QString toHex() const;

    friend constexpr bool operator==(ThemeColor, ThemeColor) = default;
};

} // namespace quillary
