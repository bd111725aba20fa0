/*
 * Implements the colour-space conversions. The sRGB-to-XYZ matrix and its inverse are built at
 * compile time. A lazily built 256-entry table linearizes 8-bit channels. The file also holds the
 * CIE L* curve with its linear segment near black, Lab, and hue-angle helpers. Every path back to
 * ARGB goes through delinearized(), which rounds and clamps each channel, so out-of-gamut values
 * are clipped per channel.
 */
#include "theme/engine/argb.h"

#include "theme/engine/matrix3.h"

#include <algorithm>
#include <cmath>

namespace quillary::engine {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// sRGB primaries (x, y) with the BT.709 luminance row; the X and Z rows are scaled so that
// RGB white lands exactly on the D65 white point.
constexpr Matrix deriveSrgbToXyz()
{
    constexpr double px[3] = {0.64, 0.30, 0.15};
    constexpr double py[3] = {0.33, 0.60, 0.06};
    constexpr double luminance[3] = {0.2126, 0.7152, 0.0722};
    Matrix m {};
    double sumX = 0.0;
    double sumZ = 0.0;
    for (int i = 0; i < 3; ++i) {
        // Each primary's XYZ column comes from its chromaticity with Y set to its luminance
        // weight: X = x/y * Y, Z = (1 - x - y)/y * Y.
        m[0][i] = px[i] / py[i] * luminance[i];
        m[1][i] = luminance[i];
        m[2][i] = (1.0 - px[i] - py[i]) / py[i] * luminance[i];
        sumX += m[0][i];
        sumZ += m[2][i];
    }
    for (int i = 0; i < 3; ++i) {
        // Dividing by the row sums makes R = G = B = 100 land on (95.047, 100, 108.883). The Y row
        // needs no rescale, since its weights already sum to 1.
        m[0][i] *= kWhitePointD65[0] / 100.0 / sumX;
        m[2][i] *= kWhitePointD65[2] / 100.0 / sumZ;
    }
    return m;
}

constexpr Matrix kSrgbToXyz = deriveSrgbToXyz();
constexpr Matrix kXyzToSrgb = mat3::invert(kSrgbToXyz);

// Below epsilon, L* follows a straight segment of slope kappa instead of the cube root, keeping
// the curve continuous near black.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

double labF(double t)
{
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double labInvF(double ft)
{
    const double cube = ft * ft * ft;
    // The branch is chosen on the cube so it mirrors labF's test on t.
    return cube > kEpsilon ? cube : (116.0 * ft - 16.0) / kKappa;
}

struct LinearTable
{
    std::array<double, 256> values {};
    LinearTable()
    {
        for (int i = 0; i < 256; ++i) {
            const double n = i / 255.0;
            // sRGB decoding: channel 128 gives n of about 0.502 and about 21.6.
            values[i] = 100.0 * (n <= 0.04045 ? n / 12.92 : std::pow((n + 0.055) / 1.055, 2.4));
        }
    }
};

} // namespace

const Matrix &srgbToXyz()
{
    return kSrgbToXyz;
}
const Matrix &xyzToSrgb()
{
    return kXyzToSrgb;
}

double linearized(int channel)
{
    // Built once on first call. Function-local statics are initialized thread-safely.
    static const LinearTable table;
    // Out-of-range channels are clamped rather than indexing past the table.
    return table.values[std::clamp(channel, 0, 255)];
}

int delinearized(double linear)
{
    const double n = linear / 100.0;
    // sRGB encoding, the inverse of the table: linear 21.6 gives about 0.502, which rounds back to
    // 128.
    const double encoded = n <= 0.0031308 ? n * 12.92 : 1.055 * std::pow(n, 1.0 / 2.4) - 0.055;
    return std::clamp(int(std::lround(encoded * 255.0)), 0, 255);
}

std::array<double, 3> xyzFromArgb(Argb c)
{
    const double r = linearized(redOf(c));
    const double g = linearized(greenOf(c));
    const double b = linearized(blueOf(c));
    std::array<double, 3> xyz {};
    for (int i = 0; i < 3; ++i)
        xyz[i] = kSrgbToXyz[i][0] * r + kSrgbToXyz[i][1] * g + kSrgbToXyz[i][2] * b;
    return xyz;
}

Argb argbFromLinearRgb(const std::array<double, 3> &linear)
{
    return argbFromRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

Argb argbFromXyz(double x, double y, double z)
{
    std::array<double, 3> linear {};
    for (int i = 0; i < 3; ++i)
        linear[i] = kXyzToSrgb[i][0] * x + kXyzToSrgb[i][1] * y + kXyzToSrgb[i][2] * z;
    return argbFromLinearRgb(linear);
}

double yFromLstar(double lstar)
{
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return 116.0 * labF(y / 100.0) - 16.0;
}

double lstarFromArgb(Argb c)
{
    return lstarFromY(xyzFromArgb(c)[1]);
}

Argb argbFromLstar(double lstar)
{
    // Equal channels make Y equal to their linearized value, since the Y row sums to 1, so L* is
    // recovered up to rounding.
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

std::array<double, 3> labFromArgb(Argb c)
{
    const auto xyz = xyzFromArgb(c);
    const double fx = labF(xyz[0] / kWhitePointD65[0]);
    const double fy = labF(xyz[1] / kWhitePointD65[1]);
    const double fz = labF(xyz[2] / kWhitePointD65[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double sanitizeDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    // fmod keeps the sign, so -30 becomes 330. A tiny negative can round up to exactly 360 after
    // adding, hence the final fold to 0.
    return degrees >= 360.0 ? 0.0 : degrees;
}

double differenceDegrees(double a, double b)
{
    // For 350 and 10: |a - b| = 340, |340 - 180| = 160, giving 20.
    return 180.0 - std::abs(std::abs(a - b) - 180.0);
}

double rotationDirection(double from, double to)
{
    // From 350 to 10 the sanitized difference is 20, giving +1. Hues exactly 180 apart also count
    // as increasing.
    return sanitizeDegrees(to - from) <= 180.0 ? 1.0 : -1.0;
}

} // namespace quillary::engine
