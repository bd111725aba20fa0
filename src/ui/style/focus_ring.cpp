/*
 * Decides when a keyboard focus indicator should show, and draws it as a stroked outline around a
 * component's shape. The outline is pulled inward when needed so that it stays within the given
 * bounds.
 */
#include "ui/style/focus_ring.h"

#include "ui/style/shape.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

bool FocusRing::isVisible(const QStyleOption *option, const QWidget *widget)
{
    if (!option || !(option->state & QStyle::State_HasFocus))
        return false;
    if (option->state & QStyle::State_KeyboardFocusChange)
        return true;
    // A widget that received focus by Tab keeps its ring until the window sees a mouse focus.
    return widget && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void FocusRing::paint(QPainter &painter, const QRectF &shape, qreal radius, const QRectF &bounds,
                      const QColor &color)
{
    // room is the smallest margin between the shape and the bounds on any side. out is whatever is
    // left after the ring's width, clamped to 0..kGap. Example: a shape inset 3 px gives out = 3 −
    // 2 = 1, so the ring sits 1 px off the shape.
    const qreal room = std::min({shape.left() - bounds.left(), shape.top() - bounds.top(),
                                 bounds.right() - shape.right(), bounds.bottom() - shape.bottom()});
    const qreal out = std::clamp(room - kWidth, qreal(0), kGap);
    QRectF ring = shape.adjusted(-out - kWidth, -out - kWidth, out + kWidth, out + kWidth);
    ring = ring.intersected(bounds);
    // The radius grows by the same offset so the ring stays concentric with a rounded shape. A
    // shape with zero radius keeps square ring corners.
    Shape::stroke(painter, ring, radius > 0 ? radius + out + kWidth : 0, kWidth, color);
}
