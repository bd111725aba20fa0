#pragma once

// The shared steps of CAM16 (engine internal): post-adaptation compression of cone responses
// and the opponent dimensions, used by Cam16 and by the HCT solver.

#include "theme/engine/cam16_matrices.h"
#include "theme/engine/viewing_conditions.h"

#include <cmath>

namespace quillary::engine::cam16 {

// Cone response already multiplied by D * F_L / 100, compressed.
inline double compress(double scaled)
{
    const double p = std::pow(std::abs(scaled), 0.42);
    return std::copysign(400.0 * p / (p + 27.13), scaled);
}

// The inverse of compress; NaN when the response is outside the model's range.
inline double uncompress(double compressed)
{
    const double magnitude = std::abs(compressed);
    if (magnitude >= 400.0)
        return std::nan("");
    return std::copysign(std::pow(27.13 * magnitude / (400.0 - magnitude), 1.0 / 0.42), compressed);
}

struct Opponent
{
    double a = 0.0;
    double b = 0.0;
};

inline Opponent opponent(const Vec3 &compressed)
{
    return {compressed[0] + (-12.0 * compressed[1] + compressed[2]) / 11.0,
            (compressed[0] + compressed[1] - 2.0 * compressed[2]) / 9.0};
}

// The compressed responses for lightness j, chroma c and hue (radians); j > 0.
Vec3 compressedFromJch(double j, double c, double hueRadians, const ViewingConditions &vc);

// Scaled cone responses (D * F_L * cone / 100) from compressed ones.
inline Vec3 uncompressAll(const Vec3 &compressed)
{
    return {uncompress(compressed[0]), uncompress(compressed[1]), uncompress(compressed[2])};
}

// Matrices between linear sRGB (0..100) and scaled cone responses under `vc`.
struct LinearConeMatrices
{
    Mat3 toScaledCone {};
    Mat3 fromScaledCone {};
};
const LinearConeMatrices &standardLinearCone();

} // namespace quillary::engine::cam16
