#pragma once

#include <QColor>

// The Material design palette's primary swatches (shade 500) and the grey shades that pages use
// as fixed accent colours, independent of the theme.
namespace MaterialColors {
inline constexpr QRgb red = 0xFFF44336;
inline constexpr QRgb pink = 0xFFE91E63;
inline constexpr QRgb blue = 0xFF2196F3;
inline constexpr QRgb teal = 0xFF009688;
inline constexpr QRgb green = 0xFF4CAF50;
inline constexpr QRgb amber = 0xFFFFC107;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb grey = 0xFF9E9E9E;
inline constexpr QRgb grey300 = 0xFFE0E0E0;
} // namespace MaterialColors
