#include "ui/style/squircle_border.h"

#include <array>

namespace {

// Offsets of one corner in units of the limited radius, from the end of the top side round to
// the start of the right side (x measured inward from the right edge, y down from the top).
struct CornerPoint
{
    qreal x;
    qreal y;
};

// The corner's segments after the top side: a cubic, a short line, a cubic, a cubic. Every
// corner is this sequence mirrored, walking the outline clockwise.
struct CornerSegments
{
    std::array<CornerPoint, 3> firstCubic;
    CornerPoint line;
    std::array<CornerPoint, 3> secondCubic;
    std::array<CornerPoint, 3> thirdCubic;
};

constexpr qreal kSideStart = 1.52866483;
constexpr qreal kSideEnd = 1.52866471;

// Top-right corner as entered from the top side (the other three are its mirror images; the
// table's last digits differ slightly between the two halves of a corner and are kept).
constexpr CornerSegments kEnterFromSide {
    {{{1.08849323, 0}, {0.86840689, 0}, {0.66993427, 0.065496}}},
    {0.63149399, 0.074911},
    {{{0.37282392, 0.16905899}, {0.16906013, 0.37282401}, {0.07491176, 0.63149399}}},
    {{{0, 0.86840701}, {0, 1.08849299}, {0, 1.52866483}}},
};

} // namespace

SquircleBorder::SquircleBorder(qreal radius)
    : m_radius(radius)
{ }

qreal SquircleBorder::limitedRadius(qreal radius, const QRectF &rect)
{
    const qreal r = qMax<qreal>(0.0, radius);
    const qreal m = qMin(rect.width(), rect.height());
    // The divisor runs linearly from 2 to 3.0573 as the short side goes from 0 to 200 (and on).
    const qreal largest = m / (2.0 + 1.0573 * m / 200.0);
    return qMin(r, largest);
}

QPainterPath SquircleBorder::outerPath(const QRectF &rect) const
{
    const qreal R = limitedRadius(m_radius, rect);
    const QPointF c = rect.center();
    const qreal left = c.x() - rect.width() / 2;
    const qreal right = c.x() + rect.width() / 2;
    const qreal top = c.y() - rect.height() / 2;
    const qreal bottom = c.y() + rect.height() / 2;
    auto L = [&](qreal k) {
        return left + k * R;
    };
    auto Rt = [&](qreal k) {
        return right - k * R;
    };
    auto T = [&](qreal k) {
        return top + k * R;
    };
    auto B = [&](qreal k) {
        return bottom - k * R;
    };

    // One corner: `along(k)` moves along the side just left, `across(k)` toward the next side.
    // Corner points are (along-offset, across-offset) pairs of the table, so every corner is
    // written once and placed by choosing which coordinate each offset feeds.
    QPainterPath path;
    const CornerSegments &s = kEnterFromSide;
    auto corner = [&](auto point) {
        path.cubicTo(point(s.firstCubic[0]), point(s.firstCubic[1]), point(s.firstCubic[2]));
        path.lineTo(point(s.line));
        path.cubicTo(point(s.secondCubic[0]), point(s.secondCubic[1]), point(s.secondCubic[2]));
        path.cubicTo(point(s.thirdCubic[0]), point(s.thirdCubic[1]), point(s.thirdCubic[2]));
    };
    path.moveTo(L(kSideStart), T(0));
    path.lineTo(Rt(kSideEnd), T(0));
    corner([&](CornerPoint p) { return QPointF(Rt(p.x), T(p.y)); }); // top right
    path.lineTo(Rt(0), B(kSideEnd));
    corner([&](CornerPoint p) { return QPointF(Rt(p.y), B(p.x)); }); // bottom right
    path.lineTo(L(kSideStart), B(0));
    corner([&](CornerPoint p) { return QPointF(L(p.x), B(p.y)); }); // bottom left
    path.lineTo(L(0), T(kSideEnd));
    corner([&](CornerPoint p) { return QPointF(L(p.y), T(p.x)); }); // top left
    path.closeSubpath();
    return path;
}

std::shared_ptr<const ShapeBorder> SquircleBorder::scale(qreal t) const
{
    return std::make_shared<SquircleBorder>(m_radius * t);
}

std::shared_ptr<const ShapeBorder> SquircleBorder::lerpFrom(const ShapeBorder *a, qreal t) const
{
    if (!a)
        return scale(t);
    if (const auto *from = dynamic_cast<const SquircleBorder *>(a))
        return std::make_shared<SquircleBorder>(from->m_radius + (m_radius - from->m_radius) * t);
    return nullptr;
}

std::shared_ptr<const ShapeBorder> SquircleBorder::lerpTo(const ShapeBorder *b, qreal t) const
{
    if (const auto *to = dynamic_cast<const SquircleBorder *>(b))
        return std::make_shared<SquircleBorder>(m_radius + (to->m_radius - m_radius) * t);
    return nullptr;
}

bool SquircleBorder::equals(const ShapeBorder &other) const
{
    const auto *o = dynamic_cast<const SquircleBorder *>(&other);
    return o && o->m_radius == m_radius;
}

QString SquircleBorder::toString() const
{
    return QStringLiteral("SquircleBorder(%1)").arg(m_radius);
}
