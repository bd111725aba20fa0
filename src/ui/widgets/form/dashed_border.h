#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A rounded rectangle drawn with dashes (10 long, 5 apart, 2 wide unless told), its line
// kept inside `rect`.
namespace DashedBorder {
void paint(QPainter &painter, const QRectF &rect, const QColor &color, qreal radius,
           const QColor &fill = Qt::transparent);
}
