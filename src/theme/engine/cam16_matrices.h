#pragma once

// The CAT16 cone-response matrix of CAM16 and its inverse (engine internal).

#include "theme/engine/matrix3.h"

namespace quillary::engine::cam16 {

using mat3::Mat3;
using mat3::Vec3;

inline constexpr Mat3 kM16 = {{{0.401288, 0.650173, -0.051461},
                               {-0.250268, 1.204414, 0.045854},
                               {-0.002079, 0.048952, 0.953127}}};
inline constexpr Mat3 kM16Inverse = mat3::invert(kM16);

constexpr Vec3 toCone(const Vec3 &xyz)
{
    return mat3::multiply(kM16, xyz);
}
constexpr Vec3 fromCone(const Vec3 &rgb)
{
    return mat3::multiply(kM16Inverse, rgb);
}

} // namespace quillary::engine::cam16
