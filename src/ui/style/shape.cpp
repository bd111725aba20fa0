/*
 * Builds rounded-rectangle paths whose corner radius is clamped to between 0 and half the shorter
 * side, and fills or strokes them antialiased inside save/restore. Fully transparent colours and
 * strokes of zero or negative width paint nothing. path first resolves a CornerRadius against the
 * rect's height and then clamps it, just as effectiveRadius reports.
 */
#include "ui/style/shape.h"

#include <QPainter>
#include <algorithm>

using quillary::CornerRadius;

qreal Shape::effectiveRadius(const QRectF &rect, const CornerRadius &radius)
{
    // For example, a 100 x 30 rect whose radius resolves to 40 is clamped to 15, which makes a
    // stadium.
    const qreal limit = std::min(rect.width(), rect.height()) / 2.0;
    return std::clamp(qreal(radius.resolve(rect.height())), qreal(0), limit);
}

QPainterPath Shape::path(const QRectF &rect, const CornerRadius &radius)
{
    return roundedRect(rect, effectiveRadius(rect, radius));
}

QPainterPath Shape::roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    const qreal r = std::clamp(radius, qreal(0), std::min(rect.width(), rect.height()) / 2.0);
    // A radius of zero or less gives a plain rectangle, with no curve segments.
    if (r <= 0)
        path.addRect(rect);
    else
        path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath Shape::stadium(const QRectF &rect)
{
    return roundedRect(rect, std::min(rect.width(), rect.height()) / 2.0);
}

void Shape::fill(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    if (color.alpha() == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, color);
    painter.restore();
}

void Shape::stroke(QPainter &painter, const QRectF &rect, qreal radius, qreal width,
                   const QColor &color)
{
    if (width <= 0 || color.alpha() == 0)
        return;
    // A pen is centred on its path, so insetting the rect by half the width puts the whole stroke
    // inside rect. Reducing the radius by the same amount keeps the curve concentric with the
    // outer edge. For example, width 2 and radius 4 give a path inset by 1 with radius 3.
    const qreal half = width / 2.0;
    const QRectF inner = rect.adjusted(half, half, -half, -half);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRect(inner, std::max(qreal(0), radius - half)));
    painter.restore();
}
