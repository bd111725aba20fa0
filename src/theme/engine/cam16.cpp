/*
 * Converts between colours and CAM16 appearance attributes. The forward path takes XYZ to cone
 * responses, scales and compresses them, then fromCompressed derives hue, lightness, chroma and
 * the UCS coordinates. The inverse path rebuilds compressed responses from J, C and h in
 * compressedFromJch, uncompresses them and maps them back to XYZ. Both directions must be given
 * the same ViewingConditions. standardLinearCone caches the linear-sRGB-to-scaled-cone matrix for
 * the standard conditions.
 */
#include "theme/engine/cam16.h"

#include "theme/engine/cam16_core.h"

#include <cmath>
#include <numbers>

namespace quillary::engine {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

double eccentricity(double hueRadians)
{
    // Hue-dependent eccentricity factor, between 0.7 and 1.2, since the cosine term spans 2.8 to
    // 4.8.
    return 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
}

Cam16 fromCompressed(const cam16::Vec3 &ra, const ViewingConditions &vc)
{
    const auto [a, b] = cam16::opponent(ra);
    // p2 is the achromatic signal before scaling by nbb; u is the denominator of the chroma term.
    const double u = (20.0 * ra[0] + 20.0 * ra[1] + 21.0 * ra[2]) / 20.0;
    const double p2 = (40.0 * ra[0] + 20.0 * ra[1] + ra[2]) / 20.0;

    Cam16 cam;
    cam.hue = sanitizeDegrees(std::atan2(b, a) / kRadians);
    const double ac = p2 * vc.nbb;
    // Negative achromatic responses are clamped to 0 so pow gets a nonnegative base. A equal to
    // the white's aw gives J = 100.
    cam.j = 100.0 * std::pow(std::max(0.0, ac) / vc.aw, vc.c * vc.z);
    cam.q = 4.0 / vc.c * std::sqrt(cam.j / 100.0) * (vc.aw + 4.0) * vc.flRoot;
    const double p1 = 50000.0 / 13.0 * eccentricity(cam.hue * kRadians) * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    cam.chroma = alpha * std::sqrt(cam.j / 100.0);
    cam.m = cam.chroma * vc.flRoot;
    // Zero brightness gives zero saturation instead of a division by zero.
    cam.s = cam.q > 0.0 ? 100.0 * std::sqrt(cam.m / cam.q) : 0.0;
    cam.jstar = 1.7 * cam.j / (1.0 + 0.007 * cam.j);
    // M* compresses colourfulness logarithmically for the uniform space; a* and b* lay it along
    // the hue angle.
    const double mstar = std::log1p(0.0228 * cam.m) / 0.0228;
    cam.astar = mstar * std::cos(cam.hue * kRadians);
    cam.bstar = mstar * std::sin(cam.hue * kRadians);
    return cam;
}

} // namespace

namespace cam16 {

Vec3 compressedFromJch(double j, double c, double hueRadians, const ViewingConditions &vc)
{
    // Zero chroma or zero lightness gives alpha 0, avoiding 0/0 when j is 0.
    const double alpha = (c == 0.0 || j == 0.0) ? 0.0 : c / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    // Inverts J = 100 (A / aw)^(c z).
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / (vc.c * vc.z));
    const double p1 = eccentricity(hueRadians) * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hCos = std::cos(hueRadians);
    const double hSin = std::sin(hueRadians);
    // Solves the chroma equation for the opponent magnitude; a and b then follow by projecting it
    // onto the hue angle.
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    // Inverts the opponent and achromatic equations to recover the three compressed responses from
    // p2, a and b.
    return {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
            (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
            (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
}

const LinearConeMatrices &standardLinearCone()
{
    // Built once: the diagonal D * F_L / 100 times M16 times sRGB-to-XYZ, so linear sRGB maps
    // straight to scaled cone responses.
    static const LinearConeMatrices matrices = [] {
        const auto &vc = ViewingConditions::standard();
        Mat3 scale {};
        for (int i = 0; i < 3; ++i)
            scale[i][i] = vc.rgbD[i] * vc.fl / 100.0;
        LinearConeMatrices m;
        m.toScaledCone = mat3::multiply(scale, mat3::multiply(kM16, srgbToXyz()));
        m.fromScaledCone = mat3::invert(m.toScaledCone);
        return m;
    }();
    return matrices;
}

} // namespace cam16

Cam16 Cam16::fromXyz(const std::array<double, 3> &xyz, const ViewingConditions &vc)
{
    const auto cone = cam16::toCone(xyz);
    cam16::Vec3 compressed {};
    for (int i = 0; i < 3; ++i)
        compressed[i] = cam16::compress(vc.fl * vc.rgbD[i] * cone[i] / 100.0);
    return fromCompressed(compressed, vc);
}

Cam16 Cam16::fromArgb(Argb argb, const ViewingConditions &vc)
{
    return fromXyz(xyzFromArgb(argb), vc);
}

Cam16 Cam16::fromJch(double j, double c, double h, const ViewingConditions &vc)
{
    // Zero or negative lightness yields black's attributes rather than a power of a negative
    // ratio.
    if (j <= 0.0)
        return fromXyz({0.0, 0.0, 0.0}, vc);
    return fromCompressed(cam16::compressedFromJch(j, c, h * kRadians, vc), vc);
}

Cam16 Cam16::fromUcs(double jstar, double astar, double bstar, const ViewingConditions &vc)
{
    const double mstar = std::hypot(astar, bstar);
    // Undoes M* = ln(1 + 0.0228 M) / 0.0228.
    const double m = std::expm1(mstar * 0.0228) / 0.0228;
    const double c = m / vc.flRoot;
    const double h = sanitizeDegrees(std::atan2(bstar, astar) / kRadians);
    // Undoes J* = 1.7 J / (1 + 0.007 J), which rearranges to J = J* / (1.7 - 0.007 J*).
    const double j = jstar / (1.0 - (jstar - 100.0) * 0.007);
    return fromJch(j, c, h, vc);
}

std::array<double, 3> Cam16::toXyz(const ViewingConditions &vc) const
{
    if (j <= 0.0)
        return {0.0, 0.0, 0.0};
    const auto scaled
        = cam16::uncompressAll(cam16::compressedFromJch(j, chroma, hue * kRadians, vc));
    cam16::Vec3 cone {};
    for (int i = 0; i < 3; ++i)
        cone[i] = scaled[i] * 100.0 / (vc.fl * vc.rgbD[i]);
    return cam16::fromCone(cone);
}

Argb Cam16::toArgb(const ViewingConditions &vc) const
{
    const auto xyz = toXyz(vc);
    return argbFromXyz(xyz[0], xyz[1], xyz[2]);
}

double Cam16::distance(const Cam16 &other) const
{
    const double dj = jstar - other.jstar;
    const double da = astar - other.astar;
    const double db = bstar - other.bstar;
    // The Euclidean J*a*b* difference, reshaped by the power law.
    return 1.41 * std::pow(std::sqrt(dj * dj + da * da + db * db), 0.63);
}

} // namespace quillary::engine
