/*
 * Derives the CAM16 viewing-condition factors from a white point, an adapting luminance, a
 * background L*, a surround and an adaptation choice. standard() builds one instance on first use
 * and returns that same object on every later call.
 */
#include "theme/engine/viewing_conditions.h"

#include "theme/engine/argb.h"
#include "theme/engine/cam16_matrices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillary::engine {

ViewingConditions ViewingConditions::make(const std::array<double, 3> &whitePoint,
                                          double adaptingLuminance, double backgroundLstar,
                                          double surround, bool discountingIlluminant)
{
    // A background of L* 0 would make n zero; keep it just above.
    backgroundLstar = std::max(0.1, backgroundLstar);
    const double backgroundY = yFromLstar(backgroundLstar);

    ViewingConditions vc;
    // Surround: F = 0.8 (dark) .. 0.9 (dim) .. 1.0 (average), with c and Nc following it.
    const double f = 0.8 + surround / 10.0;
    // c is linear in F: surround 2 gives F = 1.0 and c = 0.69, surround 1 gives F = 0.9 and c =
    // 0.59, and surround 0 gives c = 0.525.
    vc.c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0)
                    : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
    vc.nc = f;

    const auto rgbW = cam16::toCone(whitePoint);
    // The degree of adaptation D is clamped to 0..1; discounting the illuminant forces full
    // adaptation.
    double d = discountingIlluminant
        ? 1.0
        : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);
    for (int i = 0; i < 3; ++i)
        vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;

    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    vc.flRoot = std::pow(vc.fl, 0.25);

    // Because the background is floored at L* 0.1, n stays positive, so the pow(n, 0.2) divisor is
    // never zero.
    vc.n = backgroundY / whitePoint[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;

    std::array<double, 3> rgbA {};
    for (int i = 0; i < 3; ++i) {
        const double adapted = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * adapted / (adapted + 27.13);
    }
    vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
    return vc;
}

const ViewingConditions &ViewingConditions::standard()
{
    static const ViewingConditions vc = make(
        kWhitePointD65, 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return vc;
}

} // namespace quillary::engine
