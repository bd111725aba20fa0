#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A rounded surface (a card): its fill, an optional band of another colour across its top (a
// header) and an optional outline inside its edge.
//
// Large antialiased fills are slow on the raster engine: a fill taller than about a hundred
// device rows is split into jobs for a thread pool and waited for. `paint` therefore renders the
// corners and edges once into a small cached image and puts the surface together from its pieces
// and plain rectangles; the result matches `paintDirect`, which fills and strokes the whole shape.
class RoundedSurface
{
public:
    struct Look
    {
        QColor fill;
        qreal radius = 0;
        // Band across the top, `bandHeight` logical pixels from the top edge (0: none).
        QColor band;
        qreal bandHeight = 0;
        // Outline inside the edge (width 0 or a transparent colour: none).
        QColor outline;
        qreal outlineWidth = 0;
    };

    static void paint(QPainter &painter, const QRectF &rect, const Look &look);
    // The same surface painted as whole antialiased shapes.
    static void paintDirect(QPainter &painter, const QRectF &rect, const Look &look);
};
