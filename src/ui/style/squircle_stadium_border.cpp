/*
 * Builds squircle-stadium paths. stadiumBox insets the rect by half the border width, clamps its
 * shorter dimension against the longer through kBoxRatio, and derives the corner unit R.
 * stadiumPath then picks the horizontal or vertical outline by comparing the box's width with
 * kHorizontalFrom times R. outerPath, innerPath, isHorizontal and paint all go through that box.
 * Scaling, interpolation and equality work on the BorderSide alone.
 */
#include "ui/style/squircle_stadium_border.h"

#include <QPainter>

namespace {

constexpr qreal kBoxRatio = 0.6729140090929906;
constexpr qreal kRadiusRatio = 0.32708599090700946;
constexpr qreal kHorizontalFrom = 3.0573;

// The box the stadium is drawn in, its corner size and where its edges are.
struct StadiumBox
{
    // Holds the box's centre, edges and corner unit R. L, Rt, T and B step k units of R inward
    // from the left, right, top and bottom edges, so the path tables scale with R.
    qreal cx, cy, left, right, top, bottom, R;
    qreal L(qreal k) const { return left + k * R; }
    qreal Rt(qreal k) const { return right - k * R; }
    qreal T(qreal k) const { return top + k * R; }
    qreal B(qreal k) const { return bottom - k * R; }
};

StadiumBox stadiumBox(const QRectF &rect, qreal sideWidth)
{
    // The inset a is the border width capped at half the short side, so a thick border cannot
    // invert a small rect. The rect shrinks by a/2 per side, so a stroke of width a centred on the
    // path reaches exactly the rect's edge.
    const qreal a = qMin(sideWidth, qMin(rect.width(), rect.height()) / 2);
    QRectF r = rect;
    if (sideWidth > 0)
        r.adjust(a / 2, a / 2, -a / 2, -a / 2);
    qreal w = r.width();
    qreal h = r.height();
    // Only the shorter dimension is clamped, to at most (long + a) * kBoxRatio - a. With a = 0, a
    // 100x20 rect keeps h at 20 because the bound is about 67.3, but a 100x90 rect has h cut to
    // about 67.3.
    if (w < h)
        w = qBound<qreal>(0.0, w, (h + a) * kBoxRatio - a);
    else
        h = qBound<qreal>(0.0, h, (w + a) * kBoxRatio - a);
    const QPointF c = r.center();
    // R is the clamped short side times kRadiusRatio: about 6.54 for the 100x20 case.
    // kHorizontalFrom times kRadiusRatio is close to 1, so the orientation test is in effect width
    // against the clamped height, here 100 against about 20, which gives horizontal.
    return {c.x(),
            c.y(),
            c.x() - w / 2,
            c.x() + w / 2,
            c.y() - h / 2,
            c.y() + h / 2,
            qMin(w, h) * kRadiusRatio};
}

// A cubic whose controls all sit on its end point traces a straight run from the current point to
// p while staying a curve element in the path.
void cubicToPoint(QPainterPath &path, QPointF p)
{
    path.cubicTo(p, p, p);
}

QPainterPath horizontalPath(const StadiumBox &b)
{
    QPainterPath p;
    // Runs clockwise from the top side: the top edge, then the right end through the middle of the
    // right edge, then the bottom edge, then the left end. Every coordinate is k units of R from
    // the named edge.
    p.moveTo(b.L(2.00593972), b.T(0));
    p.lineTo(b.Rt(1.52866483), b.T(0));
    p.cubicTo({b.Rt(1.63527834), b.T(0)}, {b.Rt(1.2988404), b.T(0)},
              {b.Rt(0.99544263), b.T(0.10012127)});
    p.lineTo(b.Rt(0.93667978), b.T(0.11451437));
    p.cubicTo({b.Rt(0.37430558), b.T(0.31920183)}, {b.Rt(0.00000051), b.T(0.85376567)},
              {b.Rt(0.00000051), b.T(1.45223188)});
    // The first element runs straight down to the middle of the right edge; the line and curve
    // after it end at that same point, so they add no length.
    const QPointF rightMiddle(b.right, b.cy);
    cubicToPoint(p, rightMiddle);
    p.lineTo(rightMiddle);
    cubicToPoint(p, rightMiddle);
    p.lineTo(b.Rt(0), b.B(1.45223165));
    p.cubicTo({b.Rt(0), b.B(0.85376561)}, {b.Rt(0.37430558), b.B(0.31920174)},
              {b.Rt(0.93667978), b.B(0.11451438)});
    p.cubicTo({b.Rt(1.2988404), b.B(0)}, {b.Rt(1.63527834), b.B(0)}, {b.Rt(2.30815363), b.B(0)});
    p.lineTo(b.L(1.52866483), b.B(0));
    p.cubicTo({b.L(1.63527822), b.B(0)}, {b.L(1.2988404), b.B(0)},
              {b.L(0.99544257), b.B(0.10012124)});
    p.lineTo(b.L(0.93667972), b.B(0.11451438));
    p.cubicTo({b.L(0.37430549), b.B(0.31920174)}, {b.L(-0.00000007), b.B(0.85376561)},
              {b.L(-0.00000001), b.B(1.45223176)});
    const QPointF leftMiddle(b.left, b.cy);
    cubicToPoint(p, leftMiddle);
    p.lineTo(leftMiddle);
    cubicToPoint(p, leftMiddle);
    p.lineTo(b.L(-0.00000001), b.T(1.45223153));
    p.cubicTo({b.L(0.00000004), b.T(0.85376537)}, {b.L(0.37430561), b.T(0.31920177)},
              {b.L(0.93667978), b.T(0.11451436)});
    p.cubicTo({b.L(1.2988404), b.T(0)}, {b.L(1.63527822), b.T(0)}, {b.L(2.30815363), b.T(0)});
    p.lineTo(b.L(2.00593972), b.T(0));
    p.closeSubpath();
    return p;
}

// Used for tall boxes, with the round ends at top and bottom and straight long sides; it starts at
// the middle of the top edge and runs clockwise.
QPainterPath verticalPath(const StadiumBox &b)
{
    QPainterPath p;
    p.moveTo(b.cx, b.T(0));
    p.lineTo(b.cx, b.T(0));
    p.lineTo(b.Rt(1.45223153), b.T(0));
    p.cubicTo({b.Rt(0.85376573), b.T(0.00000001)}, {b.Rt(0.31920189), b.T(0.37430537)},
              {b.Rt(0.11451442), b.T(0.93667936)});
    p.cubicTo({b.Rt(0), b.T(1.2988404)}, {b.Rt(0), b.T(1.63527822)}, {b.Rt(0), b.T(2.30815387)});
    p.lineTo(b.Rt(0), b.B(1.52866483));
    p.cubicTo({b.Rt(0), b.B(1.63527822)}, {b.Rt(0), b.B(1.29884028)},
              {b.Rt(0.10012137), b.B(0.99544269)});
    p.lineTo(b.Rt(0.11451442), b.B(0.93667972));
    p.cubicTo({b.Rt(0.31920189), b.B(0.37430552)}, {b.Rt(0.85376549), b.B(0)},
              {b.Rt(1.45223165), b.B(0)});
    const QPointF bottomMiddle(b.cx, b.bottom);
    cubicToPoint(p, bottomMiddle);
    p.lineTo(bottomMiddle);
    p.lineTo(b.L(1.45223141), b.B(0));
    p.cubicTo({b.L(0.85376543), b.B(0)}, {b.L(0.31920192), b.B(0.37430552)},
              {b.L(0.11451446), b.B(0.93667972)});
    p.cubicTo({b.L(0), b.B(1.29884028)}, {b.L(0), b.B(1.63527822)}, {b.L(0), b.B(2.30815387)});
    p.lineTo(b.L(0), b.T(1.52866483));
    p.cubicTo({b.L(0), b.T(1.63527822)}, {b.L(0), b.T(1.2988404)},
              {b.L(0.10012126), b.T(0.99544257)});
    p.lineTo(b.L(0.11451443), b.T(0.93667966));
    p.cubicTo({b.L(0.31920189), b.T(0.37430552)}, {b.L(0.85376549), b.T(0)},
              {b.L(1.45223153), b.T(0)});
    p.lineTo(b.cx, b.T(0));
    p.closeSubpath();
    return p;
}

} // namespace

SquircleStadiumBorder::SquircleStadiumBorder(BorderSide side)
    : m_side(side)
{ }

// Uses the same box and the same test as stadiumPath, so the answer matches the orientation of the
// path that will be drawn.
bool SquircleStadiumBorder::isHorizontal(const QRectF &rect, qreal sideWidth)
{
    const StadiumBox box = stadiumBox(rect, sideWidth);
    return box.right - box.left > kHorizontalFrom * box.R;
}

QPainterPath SquircleStadiumBorder::stadiumPath(const QRectF &rect, qreal sideWidth)
{
    const StadiumBox box = stadiumBox(rect, sideWidth);
    return box.right - box.left > kHorizontalFrom * box.R ? horizontalPath(box) : verticalPath(box);
}

QPainterPath SquircleStadiumBorder::outerPath(const QRectF &rect) const
{
    return stadiumPath(rect, m_side.width);
}

// The rect is shrunk by the full side width here and then by half of it again inside stadiumBox.
// With width 4, a 100x40 rect yields an 88x28 inner box, against 96x36 for the outer path.
QPainterPath SquircleStadiumBorder::innerPath(const QRectF &rect) const
{
    const qreal s = m_side.width;
    return stadiumPath(rect.adjusted(s, s, -s, -s), s);
}

std::shared_ptr<const ShapeBorder> SquircleStadiumBorder::scale(qreal t) const
{
    return std::make_shared<SquircleStadiumBorder>(m_side.scale(t));
}

std::shared_ptr<const ShapeBorder> SquircleStadiumBorder::lerpFrom(const ShapeBorder *a,
                                                                   qreal t) const
{
    // A null start grows this border from the scale factor t, another stadium blends the two
    // sides, and any other border type gives null.
    if (!a)
        return scale(t);
    if (const auto *from = dynamic_cast<const SquircleStadiumBorder *>(a))
        return std::make_shared<SquircleStadiumBorder>(BorderSide::lerp(from->m_side, m_side, t));
    return nullptr;
}

std::shared_ptr<const ShapeBorder> SquircleStadiumBorder::lerpTo(const ShapeBorder *b,
                                                                 qreal t) const
{
    if (const auto *to = dynamic_cast<const SquircleStadiumBorder *>(b))
        return std::make_shared<SquircleStadiumBorder>(BorderSide::lerp(m_side, to->m_side, t));
    return nullptr;
}

// Only the side is compared, since it is this border's only state.
bool SquircleStadiumBorder::equals(const ShapeBorder &other) const
{
    const auto *o = dynamic_cast<const SquircleStadiumBorder *>(&other);
    return o && o->m_side == m_side;
}

QString SquircleStadiumBorder::toString() const
{
    return QStringLiteral("SquircleStadiumBorder(%1)").arg(m_side.toString());
}

void SquircleStadiumBorder::paint(QPainter &painter, const QRectF &rect) const
{
    // An empty or inverted rect, a side of style none or a zero width paints nothing.
    if (rect.left() >= rect.right() || rect.top() >= rect.bottom())
        return;
    if (m_side.style == BorderSide::Style::none || m_side.width == 0)
        return;
    // The pen width gets the same cap as the inset in stadiumBox, so the stroke centred on the
    // outer path ends at the rect's edge.
    const qreal width = qMin(m_side.width, qMin(rect.width(), rect.height()) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_side.color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outerPath(rect));
    painter.restore();
}
