#include "theme/engine/hct_solver.h"

#include "theme/engine/cam16.h"
#include "theme/engine/cam16_core.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>

namespace quillary::engine {

namespace {

using cam16::Vec3;

constexpr double kPi = std::numbers::pi;

const Vec3 &luminanceRow()
{
    return srgbToXyz()[1];
}

double luminance(const Vec3 &linear)
{
    const auto &row = luminanceRow();
    return row[0] * linear[0] + row[1] * linear[1] + row[2] * linear[2];
}

Vec3 clampToCube(Vec3 linear)
{
    for (double &v : linear)
        v = std::clamp(v, 0.0, 100.0);
    return linear;
}

// Hue angle (radians, -pi..pi) of a linear sRGB colour.
double hueRadiansOf(const Vec3 &linear)
{
    const auto scaled = mat3::multiply(cam16::standardLinearCone().toScaledCone, linear);
    const Vec3 compressed
        = {cam16::compress(scaled[0]), cam16::compress(scaled[1]), cam16::compress(scaled[2])};
    const auto [a, b] = cam16::opponent(compressed);
    return std::atan2(b, a);
}

// Signed angle from `target` to `angle`, in (-pi, pi].
double wrapAngle(double angle)
{
    while (angle <= -kPi)
        angle += 2.0 * kPi;
    while (angle > kPi)
        angle -= 2.0 * kPi;
    return angle;
}

// Lightness -> linear sRGB for one hue and chroma; the terms that do not depend on lightness are
// worked out once.
class ConstantHueChroma
{
public:
    ConstantHueChroma(double chroma, double hueRadians)
        : m_vc(ViewingConditions::standard())
        , m_cos(std::cos(hueRadians))
        , m_sin(std::sin(hueRadians))
        , m_p1(0.25 * (std::cos(hueRadians + 2.0) + 3.8) * (50000.0 / 13.0) * m_vc.nc * m_vc.ncb)
        , m_tScale(std::pow(chroma / std::pow(1.64 - std::pow(0.29, m_vc.n), 0.73), 1.0 / 0.9))
    { }

    Vec3 linear(double j) const
    {
        const double logJ = std::log(j / 100.0);
        // alpha = C / sqrt(J / 100), t = (alpha / k)^(1 / 0.9)
        const double t = m_tScale * std::exp(-0.5 / 0.9 * logJ);
        const double p2 = m_vc.aw * std::exp(logJ / (m_vc.c * m_vc.z)) / m_vc.nbb;
        const double gamma
            = 23.0 * (p2 + 0.305) * t / (23.0 * m_p1 + 11.0 * t * m_cos + 108.0 * t * m_sin);
        const double a = gamma * m_cos;
        const double b = gamma * m_sin;
        const Vec3 compressed = {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                                 (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                                 (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
        return mat3::multiply(cam16::standardLinearCone().fromScaledCone,
                              cam16::uncompressAll(compressed));
    }

private:
    const ViewingConditions &m_vc;
    double m_cos;
    double m_sin;
    double m_p1;
    double m_tScale;
};

// The colour of hue/chroma whose luminance is y, if it lies inside the sRGB cube.
// Newton's method on lightness J, from J = 11 sqrt(Y) and with 2 Y(J) / J for the slope (Y grows
// about as J squared). It stops once Y is within 0.002 of the target, or after five steps: the
// colour is rounded to 8 bits, which that precision serves, and stopping where the published
// Material colour tables stop keeps borderline roundings the same as theirs. A step that leaves
// the cube ends the search; the answer is then sought on the cube's boundary.
std::optional<Vec3> solveInside(double hueRadians, double chroma, double y)
{
    constexpr int kSteps = 5;
    constexpr double kLuminanceTolerance = 0.002;
    constexpr double kCubeTolerance = 0.01;
    const ConstantHueChroma curve(chroma, hueRadians);
    double j = 11.0 * std::sqrt(y);
    for (int step = 0; step < kSteps; ++step) {
        const Vec3 linear = curve.linear(j);
        // (Written to fail on NaN as well.)
        if (!(linear[0] >= 0.0 && linear[1] >= 0.0 && linear[2] >= 0.0))
            return std::nullopt;
        const double reached = luminance(linear);
        if (!(reached > 0.0))
            return std::nullopt;
        if (step == kSteps - 1 || std::abs(reached - y) < kLuminanceTolerance) {
            for (double v : linear) {
                if (v > 100.0 + kCubeTolerance)
                    return std::nullopt;
            }
            return clampToCube(linear);
        }
        j -= (reached - y) * j / (2.0 * reached);
    }
    return std::nullopt;
}

// The corners of the plane section of luminance y through the linear sRGB cube, in order
// around the section.
int sectionPolygon(double y, Vec3 (&out)[12])
{
    const auto &row = luminanceRow();
    int count = 0;
    for (int free = 0; free < 3; ++free) {
        const int a = (free + 1) % 3;
        const int b = (free + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            Vec3 p {};
            p[a] = (corner & 1) ? 100.0 : 0.0;
            p[b] = (corner & 2) ? 100.0 : 0.0;
            const double rest = y - row[a] * p[a] - row[b] * p[b];
            const double value = rest / row[free];
            if (value < 0.0 || value > 100.0)
                continue;
            p[free] = value;
            bool duplicate = false;
            for (int k = 0; k < count && !duplicate; ++k) {
                duplicate = std::abs(out[k][0] - p[0]) + std::abs(out[k][1] - p[1])
                        + std::abs(out[k][2] - p[2])
                    < 1e-9;
            }
            if (!duplicate)
                out[count++] = p;
        }
    }
    // Order the corners by their angle around the centroid within the plane.
    Vec3 centre {};
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < 3; ++i)
            centre[i] += out[k][i] / count;
    const Vec3 n = row;
    Vec3 u = {0.0, -n[2], n[1]}; // n x (1, 0, 0)
    const Vec3 w
        = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    double angles[12];
    for (int k = 0; k < count; ++k) {
        const Vec3 d = {out[k][0] - centre[0], out[k][1] - centre[1], out[k][2] - centre[2]};
        angles[k] = std::atan2(d[0] * w[0] + d[1] * w[1] + d[2] * w[2],
                               d[0] * u[0] + d[1] * u[1] + d[2] * u[2]);
    }
    for (int i = 1; i < count; ++i) {
        for (int k = i; k > 0 && angles[k] < angles[k - 1]; --k) {
            std::swap(angles[k], angles[k - 1]);
            std::swap(out[k], out[k - 1]);
        }
    }
    return count;
}

Vec3 lerp(const Vec3 &a, const Vec3 &b, double t)
{
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// Point on segment a-b where the hue equals the target, given the signed hue offsets at the ends
// (da <= 0 <= db or the reverse). Regula falsi with the Illinois modification.
// Empty when the hue jumps instead of passing the target (the segment runs past the achromatic
// point).
std::optional<Vec3> crossing(const Vec3 &a, const Vec3 &b, double da, double db, double target)
{
    double s0 = 0.0;
    double s1 = 1.0;
    double f0 = da;
    double f1 = db;
    int side = 0;
    for (int i = 0; i < 80; ++i) {
        const double s = (f1 == f0) ? 0.5 * (s0 + s1) : s1 - f1 * (s1 - s0) / (f1 - f0);
        const Vec3 p = lerp(a, b, s);
        const double f = wrapAngle(hueRadiansOf(p) - target);
        if (std::abs(f) < 1e-11)
            return p;
        if (std::abs(s1 - s0) < 1e-13)
            return std::abs(f) < 1e-7 ? std::optional(p) : std::nullopt;
        if ((f < 0.0) == (f0 < 0.0)) {
            s0 = s;
            f0 = f;
            if (side == -1)
                f1 *= 0.5;
            side = -1;
        } else {
            s1 = s;
            f1 = f;
            if (side == 1)
                f0 *= 0.5;
            side = 1;
        }
    }
    return std::nullopt;
}

double chromaOf(const Vec3 &linear)
{
    return Cam16::fromXyz(mat3::multiply(srgbToXyz(), linear)).chroma;
}

// Near white the section is a small triangle that does not surround the achromatic point (sRGB
// white itself is slightly bluish in CAM16), so a band of hues is not reached at all: going round
// the boundary the hue rises from one corner to the next and then folds back. A hue of that band
// gets the corner where the reached hues end, the last corner before it going round by
// increasing hue.
Vec3 cornerBeforeHue(const Vec3 (&corners)[12], const double (&offsets)[12], int count)
{
    int best = 0;
    double bestBefore = 3.0 * kPi;
    for (int k = 0; k < count; ++k) {
        // How far the target lies past this corner by increasing hue, in (0, 2 pi].
        const double before = offsets[k] < 0.0 ? -offsets[k] : 2.0 * kPi - offsets[k];
        if (before < bestBefore) {
            bestBefore = before;
            best = k;
        }
    }
    return corners[best];
}

// The most chromatic colour of the hue on the section of luminance y.
Vec3 boundaryColor(double hueRadians, double y)
{
    Vec3 corners[12];
    const int count = sectionPolygon(y, corners);
    if (count == 0)
        return {y, y, y};
    double offsets[12];
    for (int k = 0; k < count; ++k)
        offsets[k] = wrapAngle(hueRadiansOf(corners[k]) - hueRadians);

    std::optional<Vec3> best;
    double bestChroma = -1.0;
    for (int k = 0; k < count; ++k) {
        const int next = (k + 1) % count;
        const double d0 = offsets[k];
        const double d1 = offsets[next];
        const bool crosses = (d0 <= 0.0) != (d1 <= 0.0) && std::abs(d1 - d0) < kPi;
        if (!crosses)
            continue;
        const auto p = crossing(corners[k], corners[next], d0, d1, hueRadians);
        if (!p)
            continue;
        const double chroma = chromaOf(*p);
        if (chroma > bestChroma) {
            bestChroma = chroma;
            best = p;
        }
    }
    return best ? *best : cornerBeforeHue(corners, offsets, count);
}

} // namespace

Argb solveHctUncached(double hue, double chroma, double tone)
{
    // Garbage in (a corrupted setting, a division by zero upstream) still gives a colour.
    if (!std::isfinite(tone))
        tone = 0.0;
    if (std::isnan(chroma))
        chroma = 0.0;
    chroma = std::min(chroma, 1000.0); // far beyond any sRGB colour: the most chromatic one
    if (!std::isfinite(hue))
        hue = 0.0;
    if (chroma < 1e-4 || tone < 1e-4 || tone > 99.9999)
        return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) * kPi / 180.0;
    const double y = yFromLstar(tone);
    if (auto inside = solveInside(hueRadians, chroma, y))
        return argbFromLinearRgb(*inside);
    return argbFromLinearRgb(boundaryColor(hueRadians, y));
}

namespace {

// Themes are rebuilt from the same palettes over and over (every setting change, every slider
// step), so recent answers are kept, keyed by the exact request.
struct SolveCache
{
    struct Entry
    {
        double hue = -1.0;
        double chroma = -1.0;
        double tone = -1.0;
        Argb argb = 0;
    };
    static constexpr std::size_t kSize = 4096;
    std::array<Entry, kSize> entries;

    static std::uint64_t mix(std::uint64_t x)
    {
        // splitmix64 finaliser: every input bit reaches the low bits used as the slot.
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

    static std::size_t slot(double hue, double chroma, double tone)
    {
        std::uint64_t h = mix(std::bit_cast<std::uint64_t>(hue));
        h = mix(h ^ std::bit_cast<std::uint64_t>(chroma));
        h = mix(h ^ std::bit_cast<std::uint64_t>(tone));
        return std::size_t(h % kSize);
    }
};

} // namespace

Argb solveHct(double hue, double chroma, double tone)
{
    thread_local SolveCache cache;
    SolveCache::Entry &entry = cache.entries[SolveCache::slot(hue, chroma, tone)];
    if (entry.hue == hue && entry.chroma == chroma && entry.tone == tone)
        return entry.argb;
    const Argb argb = solveHctUncached(hue, chroma, tone);
    entry = {hue, chroma, tone, argb};
    return argb;
}

void solveHueCircle(double chroma, double tone, std::span<Argb, 360> out)
{
    if (chroma < 1e-4 || tone < 1e-4 || tone > 99.9999) {
        std::fill(out.begin(), out.end(), argbFromLstar(tone));
        return;
    }
    const double y = yFromLstar(tone);
    for (int hue = 0; hue < 360; ++hue) {
        const double hueRadians = hue * kPi / 180.0;
        if (auto inside = solveInside(hueRadians, chroma, y))
            out[hue] = argbFromLinearRgb(*inside);
        else
            out[hue] = argbFromLinearRgb(boundaryColor(hueRadians, y));
    }
}

double maxChroma(double hue, double tone)
{
    if (tone < 1e-4 || tone > 99.9999)
        return 0.0;
    const double hueRadians = sanitizeDegrees(hue) * kPi / 180.0;
    return chromaOf(boundaryColor(hueRadians, yFromLstar(tone)));
}

} // namespace quillary::engine
