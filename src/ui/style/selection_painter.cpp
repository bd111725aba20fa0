/*
 * Paints check box and radio button indicators and their labels. indicatorOf reduces a style
 * option to a square state-layer area centred in option.rect, plus its enabled, on and
 * partly-checked flags. Both indicator painters first call paintStateLayer for the hover and press
 * circle, ink splashes and focus ring, then draw the box or ring on top at the fixed
 * SelectionMetrics sizes. indicatorRect and labelRect split a button's rect into the indicator
 * square at the leading edge and the text after it, mirrored for right-to-left by
 * QStyle::visualRect. Each painter saves and restores the painter around its work.
 */
#include "ui/style/selection_painter.h"

#include "ui/style/component_look.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/paint_util.h"
#include "ui/style/selection_metrics.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

using namespace quillary;
using PaintUtil::withAlpha;
using M = SelectionMetrics;

namespace {

// The state of one indicator, read from a style option once and shared by the state layer and the
// box or ring drawn over it.
struct Indicator
{
    QRectF area; // state-layer circle bounds
    QPointF centre;
    bool enabled;
    bool on;
    bool partial;
};

Indicator indicatorOf(const QStyleOption &option)
{
    Indicator i;
    // The side is the smallest of the rect's width, its height and the density-scaled side, so the
    // state layer never spills out of option.rect. For example, a 30 x 24 rect with a 40 side
    // gives 24.
    const int side
        = std::min({option.rect.width(), option.rect.height(), SelectionPainter::indicatorSide()});
    i.centre = QRectF(option.rect).center();
    // The area is centred on the rect's centre, so the box or ring drawn around centre sits in the
    // middle of the circle, whatever its size.
    i.area = QRectF(i.centre.x() - side / 2.0, i.centre.y() - side / 2.0, side, side);
    i.enabled = option.state & QStyle::State_Enabled;
    i.on = option.state & QStyle::State_On;
    // State_NoChange is the partly checked state of a tristate check box.
    i.partial = option.state & QStyle::State_NoChange;
    return i;
}

// The state layer circle: in the selected colour when on, onSurface otherwise.
void paintStateLayer(QPainter &painter, const Indicator &i, const QStyleOption &option,
                     const QWidget *widget, const QColor &selected)
{
    // A disabled indicator gets no state layer, splashes or focus ring.
    if (!i.enabled)
        return;
    // A partly checked indicator takes the selected colour, just as a checked one does.
    const QColor content
        = (i.on || i.partial) ? selected : Theme::current().colorScheme.onSurface().toQColor();
    QPainterPath circle;
    circle.addEllipse(i.area);
    StateLayer::paint(painter, circle, content, InkController::levelsFor(widget, &option));
    if (const InkController *ink = InkController::of(widget))
        ink->paintSplashes(painter, circle, content);
    // The focus ring is round, with a radius of half the area's width, and sits focusRingInset
    // inside the state-layer circle on every side.
    if (FocusRing::isVisible(&option, widget))
        FocusRing::paint(painter,
                         i.area.adjusted(M::focusRingInset, M::focusRingInset, -M::focusRingInset,
                                         -M::focusRingInset),
                         i.area.width() / 2, i.area, Theme::current().colorScheme.secondary());
}

} // namespace

namespace SelectionPainter {

int indicatorSide()
{
    const ThemeData &theme = Theme::current();
    // Rounding up keeps a fractional density-scaled side from shrinking the area below its scaled
    // size.
    return qCeil(ComponentSize::withDensity(theme, M::stateLayerSide));
}

void paintCheckBoxIndicator(const QStyleOption &option, QPainter &painter, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const CheckboxThemeData &t = theme.checkboxTheme;
    const Indicator i = indicatorOf(option);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The state layer is painted first so that the box lies on top of it.
    paintStateLayer(painter, i, option, widget, t.fillSelectedColor);

    // The box keeps its fixed 18 px size at any density and is centred in the state-layer area.
    const QRectF box(i.centre.x() - M::checkboxSide / 2, i.centre.y() - M::checkboxSide / 2,
                     M::checkboxSide, M::checkboxSide);
    // A checked box and a partly checked box are both filled; the mark decides between them, a
    // dash for partial and a check otherwise.
    const bool filled = i.on || i.partial;
    if (filled) {
        const QColor fill = i.enabled ? t.fillSelectedColor.toQColor() : t.disabledColor.toQColor();
        Shape::fill(painter, Shape::roundedRect(box, t.radius), fill);
        const QColor mark
            = i.enabled ? t.checkColor.toQColor() : theme.colorScheme.surface().toQColor();
        // Square caps and a miter join keep the check's ends and its corner sharp.
        QPen pen(mark, M::checkMarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (i.partial) {
            // The dash runs across the vertical centre, partialMarkInset in from each side: 18 - 2
            // * 4 = 10 px long.
            painter.drawLine(QPointF(box.left() + M::partialMarkInset, i.centre.y()),
                             QPointF(box.right() - M::partialMarkInset, i.centre.y()));
        } else {
            QPainterPath check;
            check.moveTo(box.topLeft() + M::checkMarkStart);
            check.lineTo(box.topLeft() + M::checkMarkCorner);
            check.lineTo(box.topLeft() + M::checkMarkEnd);
            painter.drawPath(check);
        }
    } else {
        const QColor border = i.enabled ? t.borderColor.toQColor() : t.disabledColor.toQColor();
        // An unchecked box is drawn as a border only, which Shape::stroke keeps inside the box.
        Shape::stroke(painter, box, t.radius, M::checkboxBorderWidth, border);
    }
    painter.restore();
}

void paintRadioIndicator(const QStyleOption &option, QPainter &painter, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const RadioThemeData &t = theme.radioTheme;
    const Indicator i = indicatorOf(option);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintStateLayer(painter, i, option, widget, t.fillSelectedColor);
    // Disabled takes precedence over on, and the same colour serves for the ring and the dot.
    const QColor color = !i.enabled ? t.disabledColor.toQColor()
        : i.on                      ? t.fillSelectedColor.toQColor()
                                    : t.fillUnselectedColor.toQColor();
    painter.setPen(QPen(color, M::radioBorderWidth));
    painter.setBrush(Qt::NoBrush);
    // The 2 px pen is centred on radius 9, so the ring covers 8 to 10 px from the centre.
    painter.drawEllipse(i.centre, M::radioRadius, M::radioRadius);
    // Only a checked radio gets a dot; State_NoChange adds nothing to a radio.
    if (i.on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(i.centre, M::radioDotRadius, M::radioDotRadius);
    }
    painter.restore();
}

QRect indicatorRect(const QStyleOption &option)
{
    const int side = indicatorSide();
    // With an even side, 1 is added because QRect::center rounds down. For example, a rect with
    // top 0 and height 40 has centre y 19, and a side of 40 gives 19 - 20 + 1 = 0. An odd side of
    // 39 also gives 19 - 19 = 0.
    const QRect r(option.rect.left(), option.rect.center().y() - side / 2 + (side % 2 ? 0 : 1),
                  side, side);
    // In right-to-left, visualRect mirrors the square to the right end of option.rect.
    return QStyle::visualRect(option.direction, option.rect, r);
}

QRect labelRect(const QStyleOption &option)
{
    // The label begins after the indicator side plus labelGap, for example 40 + 4 = 44 px in from
    // the leading edge.
    const int start = indicatorSide() + M::labelGap;
    const QRect r = option.rect.adjusted(start, 0, 0, 0);
    return QStyle::visualRect(option.direction, option.rect, r);
}

void paintLabel(const QStyleOptionButton &option, QPainter &painter)
{
    // An empty text paints nothing and leaves the painter untouched.
    if (option.text.isEmpty())
        return;
    const ThemeData &theme = Theme::current();
    const bool enabled = option.state & QStyle::State_Enabled;
    painter.save();
    painter.setPen(enabled ? theme.colorScheme.onSurface().toQColor()
                           : theme.disabledColor.toQColor());
    const Qt::Alignment align
        = Qt::AlignVCenter | (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    // TextShowMnemonic underlines the character after '&' instead of drawing the ampersand; the
    // alignment follows the layout direction.
    PaintUtil::drawText(painter, option.rect, int(align | Qt::TextShowMnemonic), option.text);
    painter.restore();
}

} // namespace SelectionPainter
