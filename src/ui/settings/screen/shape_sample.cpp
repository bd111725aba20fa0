/*
 * Paints one sample shape with a centred label, drawing its outline from the Kind and radius. It
 * fades the fill and text colours between theme colours. followTheme runs at construction and on
 * every theme change. It takes the colour now on screen as the new start, sets the new target and
 * restarts m_fade from 0 to 1, while paintEvent blends start and target by the fade's value.
 */
#include "ui/settings/screen/shape_sample.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/squircle_border.h"
#include "ui/style/squircle_stadium_border.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QPainter>

using namespace quillary;

namespace {
constexpr int kFadeMs = 200;

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Linear blend per channel, alpha included: t 0 gives a, 1 gives b, 0.5 gives the midpoint.
    auto lerp = [t](float x, float y) {
        return x + (y - x) * float(t);
    };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}

// Corners whose curve starts `e` from the corner on both sides and bends through the corner
// point's pull: no circular arc, so the sides flow into the corner.
QPainterPath continuousRect(const QRectF &r, qreal radius)
{
    // The inset is clamped to half the shorter side: a 200x90 rect with radius 60 uses 45, so the
    // side curves meet at mid-height.
    const qreal e = std::min({radius, r.width() / 2, r.height() / 2});
    QPainterPath p;
    p.moveTo(r.left() + e, r.top());
    p.lineTo(r.right() - e, r.top());
    // Both control points sit on the corner itself, so the curve is pulled closer to the corner
    // than a circular arc of the same inset.
    p.cubicTo(r.right(), r.top(), r.right(), r.top(), r.right(), r.top() + e);
    p.lineTo(r.right(), r.bottom() - e);
    p.cubicTo(r.right(), r.bottom(), r.right(), r.bottom(), r.right() - e, r.bottom());
    p.lineTo(r.left() + e, r.bottom());
    p.cubicTo(r.left(), r.bottom(), r.left(), r.bottom(), r.left(), r.bottom() - e);
    p.lineTo(r.left(), r.top() + e);
    p.cubicTo(r.left(), r.top(), r.left(), r.top(), r.left() + e, r.top());
    p.closeSubpath();
    return p;
}

QPainterPath beveledRect(const QRectF &r, qreal radius)
{
    // Same clamp as continuousRect; each corner is cut by a straight line from e along one side to
    // e along the other.
    const qreal e = std::min({radius, r.width() / 2, r.height() / 2});
    QPolygonF poly;
    poly << QPointF(r.left() + e, r.top()) << QPointF(r.right() - e, r.top())
         << QPointF(r.right(), r.top() + e) << QPointF(r.right(), r.bottom() - e)
         << QPointF(r.right() - e, r.bottom()) << QPointF(r.left() + e, r.bottom())
         << QPointF(r.left(), r.bottom() - e) << QPointF(r.left(), r.top() + e);
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}
} // namespace

ShapeSample::ShapeSample(Kind kind, const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_label(label)
    , m_fade(1.0, [this] { update(); })
{
    // Fixed at 200x90, the same as sizeHint.
    setFixedSize(200, 90);
    // Line breaks in the label become spaces in the accessible name; the painted label keeps them.
    setAccessibleName(QString(label).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ShapeSample::followTheme);
    followTheme();
}

void ShapeSample::setRadius(qreal radius)
{
    // An unchanged radius skips the repaint.
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
}

void ShapeSample::followTheme()
{
    const auto &s = Theme::current().colorScheme;
    // A fully transparent primaryContainer falls back to primary, with onPrimary for the text.
    const QColor fill
        = s.primaryContainer().alpha() > 0 ? QColor(s.primaryContainer()) : QColor(s.primary());
    const QColor text
        = s.primaryContainer().alpha() > 0 ? QColor(s.onPrimaryContainer()) : QColor(s.onPrimary());
    // Unchanged target colours leave a running fade alone, so an unrelated theme change does not
    // restart it.
    if (fill == m_fillTo && text == m_textTo)
        return;
    // m_fillTo starts invalid, so the first call jumps straight to the colours.
    const bool first = !m_fillTo.isValid();
    // Starts from the colour on screen now: a fade interrupted at 0.4 continues from that blend,
    // not from its old start.
    m_fillFrom = first ? fill : mix(m_fillFrom, m_fillTo, m_fade.value());
    m_textFrom = first ? text : mix(m_textFrom, m_textTo, m_fade.value());
    m_fillTo = fill;
    m_textTo = text;
    // Zero duration on the first call or while hidden, so an unseen widget does not animate.
    m_fade.run(0.0, 1.0, first || !isVisible() ? 0 : kFadeMs);
    update();
}

QPainterPath ShapeSample::path(Kind kind, const QRectF &rect, qreal radius)
{
    switch (kind) {
    case Kind::rounded:
        return Shape::roundedRect(rect, radius);
    case Kind::squircle:
        return SquircleBorder(radius).outerPath(rect);
    case Kind::continuous:
        return continuousRect(rect, radius);
    case Kind::stadium:
        return Shape::stadium(rect);
    case Kind::squircleStadium:
        return SquircleStadiumBorder().outerPath(rect);
    case Kind::beveled:
        return beveledRect(rect, radius);
    }
    // Reached only by a Kind value outside the listed ones; it falls back to a rounded rect.
    return Shape::roundedRect(rect, radius);
}

void ShapeSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal t = m_fade.value();
    const QPainterPath shape = path(m_kind, QRectF(rect()), m_radius);
    painter.fillPath(shape, mix(m_fillFrom, m_fillTo, t));
    // Text is clipped to the shape, so a long label cannot spill past curved or cut corners.
    painter.setClipPath(shape);
    painter.setPen(mix(m_textFrom, m_textTo, t));
    painter.setFont(PaintUtil::font(TextStyleRole::labelLarge));
    painter.drawText(rect(), Qt::AlignCenter, m_label);
}
