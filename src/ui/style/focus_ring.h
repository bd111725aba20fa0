#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QStyleOption;
class QWidget;

// The keyboard focus indicator: an outline in the scheme's secondary colour, drawn just outside
// a component's shape. Shown only while focus moves by keyboard.
class FocusRing
{
public:
    static constexpr qreal kWidth = 2.0;
    static constexpr qreal kGap = 2.0;

    // Whether `option` (of `widget`) asks for a visible focus indicator.
    static bool isVisible(const QStyleOption *option, const QWidget *widget);
    // Outlines `shape` (its rect and radius) at the gap, keeping the ring inside `bounds`.
    static void paint(QPainter &painter, const QRectF &shape, qreal radius, const QRectF &bounds,
                      const QColor &color);
};
