#pragma once

#include "theme/data/corner_radius.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Component outlines: rounded rectangles and stadiums (squircles come with their own class).
class Shape
{
public:
    // The outline of `rect` with the corner rounding, the radius clamped to half the short side.
    static QPainterPath path(const QRectF &rect, const quillary::CornerRadius &radius);
    static QPainterPath roundedRect(const QRectF &rect, qreal radius);
    static QPainterPath stadium(const QRectF &rect);
    // The radius actually painted for `rect`.
    static qreal effectiveRadius(const QRectF &rect, const quillary::CornerRadius &radius);

    // Fills the outline, antialiased.
    static void fill(QPainter &painter, const QPainterPath &path, const QColor &color);
    // Strokes a border of `width` that lies inside `rect`.
    static void stroke(QPainter &painter, const QRectF &rect, qreal radius, qreal width,
                       const QColor &color);
};
