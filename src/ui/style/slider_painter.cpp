/*
 * Lays out and paints a slider. grooveRect insets option.rect along the slider's axis so the halo
 * fits, and handleRect places the thumb square along the groove from the slider position. paint
 * draws, in order, the inactive and active track, tick marks for a discrete slider, the thumb with
 * its halo and shadow, and the focus ring, so the thumb covers the track. valueIndicatorRect and
 * paintValueIndicator measure and draw the value bubble above an anchor, a drop or a rectangle as
 * the theme chooses. Both derive it from the same geometry, so the returned area bounds the
 * painted shape.
 */
#include "ui/style/slider_painter.h"

#include "ui/style/component_look.h"
#include "ui/style/elevation.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace quillary;
using PaintUtil::withAlpha;

namespace {
// In the rectangle form kPointer is also half the width of the pointer's base.
constexpr qreal kPointer = 6; // height of the indicator's pointer
constexpr qreal kIndicatorGap = 4;

// Used for every disabled colour: onSurface at the given opacity.
QColor disabledOnSurface(qreal opacity)
{
    return withAlpha(Theme::current().colorScheme.onSurface(), opacity);
}
} // namespace

namespace SliderPainter {

int height()
{
    const ThemeData &theme = Theme::current();
    // The halo side is scaled for density, passed through ComponentSize::tapTarget and rounded up
    // to whole pixels.
    return qCeil(ComponentSize::tapTarget(theme, ComponentSize::withDensity(theme, kHalo)));
}

QRect grooveRect(const QStyleOptionSlider &option)
{
    // Each end of the axis loses (kHalo - kThumb) / 2, so the halo around a thumb at either
    // extreme stays inside option.rect.
    const int inset = (kHalo - kThumb) / 2;
    if (option.orientation == Qt::Horizontal)
        return option.rect.adjusted(inset, 0, -inset, 0);
    return option.rect.adjusted(0, inset, 0, -inset);
}

QRect handleRect(const QStyleOptionSlider &option)
{
    const QRect groove = grooveRect(option);
    const bool horizontal = option.orientation == Qt::Horizontal;
    // span is how far the thumb's leading edge can travel; pos runs from 0 to span, counted from
    // the far end when upsideDown.
    const int span = (horizontal ? groove.width() : groove.height()) - kThumb;
    const int pos = QStyle::sliderPositionFromValue(option.minimum, option.maximum,
                                                    option.sliderPosition, span, option.upsideDown);
    const QPoint c = groove.center();
    // Across the axis the thumb is centred on the groove.
    if (horizontal)
        return QRect(groove.left() + pos, c.y() - kThumb / 2, kThumb, kThumb);
    return QRect(c.x() - kThumb / 2, groove.top() + pos, kThumb, kThumb);
}

bool isDiscrete(const QStyleOptionSlider &option)
{
    // Tick marks are drawn only when ticks are on and the range is not empty.
    return option.tickPosition != QSlider::NoTicks && option.maximum > option.minimum;
}

void paintTrack(QPainter &painter, const QRectF &line, bool horizontal, qreal from, qreal to,
                bool enabled)
{
    const SliderThemeData &t = Theme::current().sliderTheme;
    const qreal h = t.trackHeight;
    const QColor active = enabled ? t.activeTrackColor.toQColor() : disabledOnSurface(0.38);
    const QColor inactive = enabled ? t.inactiveTrackColor.toQColor() : disabledOnSurface(0.12);
    // segment takes its two ends in either order, so an active track running backwards
    // (upsideDown) still gives a positive width, centred on the line at track height.
    auto segment = [&](qreal a, qreal b) {
        if (horizontal)
            return QRectF(std::min(a, b), line.center().y() - h / 2, std::abs(b - a), h);
        return QRectF(line.center().x() - h / 2, std::min(a, b), h, std::abs(b - a));
    };
    const qreal start = horizontal ? line.left() : line.top();
    const qreal end = horizontal ? line.right() : line.bottom();
    // The inactive track spans the full line and the active part is painted over it from start to
    // the thumb, both as stadiums so that every end is round.
    Shape::fill(painter, Shape::stadium(segment(start, end)), inactive);
    // At the minimum the active part has no length and is skipped.
    if (to != from)
        Shape::fill(painter, Shape::stadium(segment(from, to)), active);
}

void paintTicks(QPainter &painter, const QRectF &line, bool horizontal, int steps, qreal from,
                qreal to, bool enabled)
{
    if (steps < 1)
        return;
    // Marks closer than three mark widths (2 each) would only blur the track: none then.
    const qreal length = horizontal ? line.width() : line.height();
    // For example, a 200 px track with 50 steps leaves 4 px per step, under 6, so no marks are
    // drawn.
    if (length / steps < 3 * 2.0)
        return;
    const ThemeData &theme = Theme::current();
    const QColor onActive
        = enabled ? withAlpha(theme.colorScheme.onPrimary(), 0.38) : disabledOnSurface(0.38);
    const QColor onInactive
        = enabled ? withAlpha(theme.colorScheme.onSurfaceVariant(), 0.38) : disabledOnSurface(0.38);
    const qreal lo = std::min(from, to);
    const qreal hi = std::max(from, to);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // steps + 1 marks are drawn, one at each end of the line included.
    for (int i = 0; i <= steps; ++i) {
        const qreal p = (horizontal ? line.left() : line.top()) + length * i / steps;
        const QPointF c
            = horizontal ? QPointF(p, line.center().y()) : QPointF(line.center().x(), p);
        // A half-pixel tolerance makes the marks at start and under the thumb centre count as
        // active in spite of rounding.
        painter.setBrush(p >= lo - 0.5 && p <= hi + 0.5 ? onActive : onInactive);
        painter.drawEllipse(c, 1.0, 1.0);
    }
    painter.restore();
}

void paintThumb(QPainter &painter, const QPointF &centre, bool enabled, qreal hover, qreal focus,
                qreal dragged)
{
    const ThemeData &theme = Theme::current();
    const SliderThemeData &t = theme.sliderTheme;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only an enabled thumb gets the halo, tinted by the hover, focus and drag levels.
    if (enabled) {
        QPainterPath halo;
        halo.addEllipse(centre, kHalo / 2.0, kHalo / 2.0);
        StateLayerLevels levels;
        levels.hovered = hover;
        levels.focused = focus;
        levels.dragged = dragged;
        StateLayer::paint(painter, halo, t.thumbColor, levels);
    }
    const QRectF thumb(centre.x() - kThumb / 2.0, centre.y() - kThumb / 2.0, kThumb, kThumb);
    // An enabled thumb gets an elevation shadow. A disabled one gets a surface-coloured underlay,
    // so that its translucent colour does not show the track through it.
    if (enabled)
        Elevation::paintShadow(painter, thumb, kThumb / 2.0, 1, theme.shadowColor);
    else
        Shape::fill(painter, Shape::stadium(thumb), theme.colorScheme.surface());
    Shape::fill(painter, Shape::stadium(thumb),
                enabled ? t.thumbColor.toQColor() : disabledOnSurface(0.38));
    painter.restore();
}

void paint(const QStyleOptionSlider &option, QPainter &painter, const QWidget *widget)
{
    const bool horizontal = option.orientation == Qt::Horizontal;
    const bool enabled = option.state & QStyle::State_Enabled;
    const QRectF groove = grooveRect(option);
    const QRectF handle = handleRect(option);
    const QPointF centre = handle.center();
    // The track runs between the thumb centre's extremes.
    const QRectF line = horizontal ? groove.adjusted(kThumb / 2.0, 0, -kThumb / 2.0, 0)
                                   : groove.adjusted(0, kThumb / 2.0, 0, -kThumb / 2.0);
    // The minimum's end of the track (upsideDown already folds in right-to-left).
    qreal start;
    // For example, a horizontal slider that is not upsideDown starts at line.left(), and its
    // active track grows to the right.
    if (horizontal)
        start = option.upsideDown ? line.right() : line.left();
    else
        start = option.upsideDown ? line.bottom() : line.top();
    // at is the thumb centre's position along the axis, where the active track ends.
    const qreal at = horizontal ? centre.x() : centre.y();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTrack(painter, line, horizontal, start, at, enabled);
    if (isDiscrete(option)) {
        // The interval is tickInterval, or else singleStep with a minimum of 1, and integer
        // division gives the steps. For example, a range of 100 with interval 30 gives 3 steps, so
        // marks at 0, 1/3, 2/3 and the end of the line.
        const int interval
            = option.tickInterval > 0 ? option.tickInterval : std::max(1, option.singleStep);
        paintTicks(painter, line, horizontal, (option.maximum - option.minimum) / interval, start,
                   at, enabled);
    }
    const StateLayerLevels levels = InkController::levelsFor(widget, &option);
    // The drag level is 1 only while the handle itself is pressed.
    const bool dragging = (option.state & QStyle::State_Sunken)
        && (option.activeSubControls & QStyle::SC_SliderHandle);
    paintThumb(painter, centre, enabled, levels.hovered, levels.focused, dragging ? 1.0 : 0.0);
    if (FocusRing::isVisible(&option, widget)) {
        // The ring lies 1 px outside the thumb on each side and is round, with a radius of half
        // its width.
        const QRectF ring(centre.x() - kThumb / 2.0 - 1, centre.y() - kThumb / 2.0 - 1, kThumb + 2,
                          kThumb + 2);
        FocusRing::paint(painter, ring, ring.width() / 2, option.rect,
                         Theme::current().colorScheme.secondary());
    }
    painter.restore();
}

QRectF valueIndicatorRect(const QPointF &anchor, const QString &text)
{
    const ThemeData &theme = Theme::current();
    const QFontMetricsF fm(PaintUtil::font(theme, TextStyleRole::labelMedium));
    const qreal textWidth = fm.horizontalAdvance(text);
    if (theme.sliderTheme.valueIndicatorType == FlexSliderIndicatorType::drop) {
        // A drop is a circle of radius at least 14, or half the text width plus 6. For example, a
        // text width of 40 gives r = 26, an area 52 wide and 52 + 6 = 58 tall. Its bottom sits
        // kIndicatorGap above the anchor.
        const qreal r = std::max(14.0, textWidth / 2 + 6);
        const qreal bottom = anchor.y() - kIndicatorGap;
        return QRectF(anchor.x() - r, bottom - 2 * r - kPointer, 2 * r, 2 * r + kPointer);
    }
    // The rectangle is at least 28 wide, or the text plus 8 on each side, and 28 tall, with the
    // pointer below it.
    const qreal w = std::max(28.0, textWidth + 16);
    const qreal h = 28;
    const qreal bottom = anchor.y() - kIndicatorGap;
    return QRectF(anchor.x() - w / 2, bottom - h - kPointer, w, h + kPointer);
}

void paintValueIndicator(QPainter &painter, const QPointF &anchor, const QString &text)
{
    const ThemeData &theme = Theme::current();
    const SliderThemeData &t = theme.sliderTheme;
    const QRectF area = valueIndicatorRect(anchor, text);
    QPainterPath path;
    QRectF body;
    if (t.valueIndicatorType == FlexSliderIndicatorType::drop) {
        // The body is the square top of the area; the kPointer left under it holds the tail.
        body = QRectF(area.left(), area.top(), area.width(), area.width());
        const qreal r = body.width() / 2;
        const QPointF c = body.center();
        const QPointF tip(anchor.x(), area.bottom());
        // A circle that narrows into a point toward the thumb.
        path.addEllipse(c, r, r);
        QPainterPath tail;
        // The tail starts at the circle's lower 45-degree points (0.7071 of the radius on each
        // axis) and curves through a control point below the centre to the tip above the anchor.
        // United with the circle, it forms one outline.
        tail.moveTo(c.x() - r * 0.7071, c.y() + r * 0.7071);
        tail.quadTo(QPointF(c.x(), c.y() + r * 1.15), tip);
        tail.quadTo(QPointF(c.x(), c.y() + r * 1.15),
                    QPointF(c.x() + r * 0.7071, c.y() + r * 0.7071));
        tail.closeSubpath();
        path = path.united(tail);
    } else {
        body = QRectF(area.left(), area.top(), area.width(), area.height() - kPointer);
        path.addRoundedRect(body, 4, 4);
        QPainterPath pointer;
        // The pointer starts 1 px inside the body's bottom, so the union leaves no seam between
        // them.
        pointer.moveTo(anchor.x() - kPointer, body.bottom() - 1);
        pointer.lineTo(anchor.x(), area.bottom());
        pointer.lineTo(anchor.x() + kPointer, body.bottom() - 1);
        pointer.closeSubpath();
        path = path.united(pointer);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, t.valueIndicatorColor.toQColor());
    painter.setPen(t.valueIndicatorTextColor.toQColor());
    painter.setFont(PaintUtil::font(theme, TextStyleRole::labelMedium));
    // The text is centred in the body only, not in the pointer.
    painter.drawText(body, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace SliderPainter
