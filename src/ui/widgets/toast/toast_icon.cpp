/*
 * Paints the toast icons as vector shapes on a 24-unit grid. GridScope saves the painter, maps the
 * grid onto the target rect and restores everything when it goes out of scope, so the caller's
 * pen, brush and transform are left unchanged. paint draws a disc inset by one unit and then the
 * kind's glyph, while paintClose draws only a cross.
 */
#include "ui/widgets/toast/toast_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Maps the 24-unit icon grid onto `rect` for the lifetime of the object.
class GridScope
{
public:
    GridScope(QPainter &painter, const QRectF &rect)
        : m_painter(painter)
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.translate(rect.topLeft());
        // The axes are scaled separately, so a non-square rect stretches the icon. A 28 px square
        // gives 28 / 24 ≈ 1.17 px per unit.
        m_painter.scale(rect.width() / 24.0, rect.height() / 24.0);
    }
    // Restoring undoes the save, the hint and the transform from the constructor.
    ~GridScope() { m_painter.restore(); }

private:
    QPainter &m_painter;
};

QPen strokePen(const QColor &color, qreal width)
{
    // Round caps and joins soften the stroke ends and the corner of the tick.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintGlyph(QPainter &p, ToastGlyph glyph, const QColor &color)
{
    switch (glyph) {
    case ToastGlyph::check: {
        QPainterPath tick;
        tick.moveTo(7.2, 12.4);
        tick.lineTo(10.6, 15.8);
        tick.lineTo(16.9, 9.1);
        p.setPen(strokePen(color, 2.3));
        // The tick is a path, so the disc's brush would otherwise fill the area under it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case ToastGlyph::cross:
        p.setPen(strokePen(color, 2.3));
        p.drawLine(QPointF(8.6, 8.6), QPointF(15.4, 15.4));
        p.drawLine(QPointF(15.4, 8.6), QPointF(8.6, 15.4));
        break;
    case ToastGlyph::exclamation:
        p.setPen(strokePen(color, 2.5));
        p.drawLine(QPointF(12, 6.9), QPointF(12, 13.2));
        // The dot is filled without an outline so it keeps its exact 1.45-unit radius.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17.1), 1.45, 1.45);
        break;
    case ToastGlyph::info:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 7.3), 1.45, 1.45);
        p.setPen(strokePen(color, 2.5));
        p.drawLine(QPointF(12, 10.9), QPointF(12, 17.1));
        break;
    }
}

} // namespace

namespace ToastIcon {

void paint(QPainter &painter, const QRectF &rect, ToastGlyph glyph, const QColor &disc,
           const QColor &glyphColor)
{
    GridScope grid(painter, rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    // The disc is 22 units across with a one-unit margin, which makes it 22 px wide in a 24 px
    // rect.
    painter.drawEllipse(QRectF(1, 1, 22, 22));
    paintGlyph(painter, glyph, glyphColor);
}

void paintClose(QPainter &painter, const QRectF &rect, const QColor &color)
{
    GridScope grid(painter, rect);
    painter.setPen(strokePen(color, 2.0));
    painter.drawLine(QPointF(7, 7), QPointF(17, 17));
    painter.drawLine(QPointF(17, 7), QPointF(7, 17));
}

} // namespace ToastIcon
