/*
 * Paints a rounded, dashed outline inside a given rectangle, optionally filled, leaving the
 * painter's state as it found it.
 */
#include "ui/widgets/form/dashed_border.h"

#include "ui/widgets/form/form_metrics.h"

#include <QPainter>
#include <QPainterPath>

namespace DashedBorder {

void paint(QPainter &painter, const QRectF &rect, const QColor &color, qreal radius,
           const QColor &fill)
{
    using namespace FormMetrics;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the path, so the path is inset by half the pen width to keep the
    // line inside rect; a pen 2 wide moves it 1 in on each side.
    const QRectF line
        = rect.adjusted(kDashWidth / 2, kDashWidth / 2, -kDashWidth / 2, -kDashWidth / 2);
    QPainterPath path;
    path.addRoundedRect(line, radius, radius);
    // The default transparent fill skips filling entirely.
    if (fill.alpha() > 0)
        painter.fillPath(path, fill);
    QPen pen(color, kDashWidth);
    // Qt measures dash patterns in pen widths.
    pen.setDashPattern({kDash / kDashWidth, kDashGap / kDashWidth});
    // Flat caps keep each dash at its set length. Square or round caps would extend every dash by
    // half the pen width at each end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace DashedBorder
