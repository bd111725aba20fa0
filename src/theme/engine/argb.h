#pragma once

// Colours as 32-bit ARGB (alpha in the top byte) and the sRGB / CIE conversions the colour
// engine is built on: linear RGB, CIE XYZ (D65, Y in 0..100) and CIE L* ("tone").

#include <array>
#include <cstdint>

namespace quillary::engine {

using Argb = std::uint32_t;

constexpr int alphaOf(Argb c)
{
    return int((c >> 24) & 0xFFu);
}
constexpr int redOf(Argb c)
{
    return int((c >> 16) & 0xFFu);
}
constexpr int greenOf(Argb c)
{
    return int((c >> 8) & 0xFFu);
}
constexpr int blueOf(Argb c)
{
    return int(c & 0xFFu);
}
constexpr bool isOpaque(Argb c)
{
    return alphaOf(c) == 0xFF;
}

constexpr Argb argbFromRgb(int r, int g, int b, int a = 0xFF)
{
    return (Argb(a & 0xFF) << 24) | (Argb(r & 0xFF) << 16) | (Argb(g & 0xFF) << 8) | Argb(b & 0xFF);
}

constexpr Argb withAlpha(Argb c, int alpha)
{
    return (c & 0x00FFFFFFu) | (Argb(alpha & 0xFF) << 24);
}

inline constexpr Argb kBlack = 0xFF000000u;
inline constexpr Argb kWhite = 0xFFFFFFFFu;
inline constexpr Argb kTransparent = 0x00000000u;

// One 8-bit sRGB channel to linear light in 0..100, and back (rounded, clamped).
double linearized(int channel);
int delinearized(double linear);

// CIE XYZ of an sRGB colour under D65, Y in 0..100 (alpha ignored), and back (opaque).
std::array<double, 3> xyzFromArgb(Argb c);
Argb argbFromXyz(double x, double y, double z);
Argb argbFromLinearRgb(const std::array<double, 3> &linear);

// The sRGB (D65) to XYZ matrix and its inverse; rows give X, Y, Z from linear R, G, B.
const std::array<std::array<double, 3>, 3> &srgbToXyz();
const std::array<std::array<double, 3>, 3> &xyzToSrgb();

// The adapted white point, D65, with Y = 100.
inline constexpr std::array<double, 3> kWhitePointD65 = {95.047, 100.0, 108.883};

// CIE L* <-> relative luminance Y (0..100).
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(Argb c);
// The grey with the given L*.
Argb argbFromLstar(double lstar);

// CIE L*a*b* (D65) of a colour: {L*, a*, b*}.
std::array<double, 3> labFromArgb(Argb c);

// Degrees folded into [0, 360).
double sanitizeDegrees(double degrees);
// Shortest angular distance between two hues, 0..180.
double differenceDegrees(double a, double b);
// +1 when the shortest way from `from` to `to` increases the angle, -1 otherwise.
double rotationDirection(double from, double to);

} // namespace quillary::engine
