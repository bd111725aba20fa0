/*
 * Paints a fixed 132 by 32 placeholder logo in translucent white: one of five geometric emblems
 * followed by two rounded bars. regularPolygon supplies the triangle, hexagon and diamond.
 */
#include "ui/screens/portfolio/client_mark.h"

#include "ui/screens/portfolio/portfolio_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QPolygonF regularPolygon(const QRectF &box, int corners, qreal startDegrees)
{
    QPolygonF polygon;
    const QPointF centre = box.center();
    const qreal radius = box.width() / 2;
    for (int i = 0; i < corners; ++i) {
        // Corners are spread evenly from startDegrees; because y points down, -90 puts the first
        // corner at the top.
        const qreal angle = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        polygon << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return polygon;
}

} // namespace

ClientMark::ClientMark(Shape shape, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
{
    setFixedSize(kWidth, kHeight);
}

void ClientMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PortfolioStyle::white(0.54));

    // Emblem on the leading side, the two bars after it; mirrored for right-to-left languages.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal size = kHeight - 4;
    // The emblem is 28 square, 2 in from the top and from the leading edge, which puts it at x 2,
    // or at x 102 right to left.
    const QRectF emblem(rtl ? width() - size - 2 : 2, 2, size, size);
    switch (m_shape) {
    case Shape::circle:
        painter.drawEllipse(emblem);
        break;
    case Shape::square:
        painter.drawRoundedRect(emblem, 6, 6);
        break;
    case Shape::triangle:
        painter.drawPolygon(regularPolygon(emblem, 3, -90));
        break;
    case Shape::hexagon:
        painter.drawPolygon(regularPolygon(emblem, 6, 0));
        break;
    case Shape::diamond:
        painter.drawPolygon(regularPolygon(emblem, 4, -90));
        break;
    }

    const qreal barsStart = size + 14;
    // Bars start 14 after the emblem, at 42, and the long bar is 86 wide so it ends 4 before the
    // far edge.
    const qreal longBar = width() - barsStart - 4;
    const qreal barHeight = 8;
    auto bar = [&](qreal y, qreal length) {
        const qreal x = rtl ? width() - barsStart - length : barsStart;
        painter.drawRoundedRect(QRectF(x, y, length, barHeight), barHeight / 2, barHeight / 2);
    };
    bar(6, longBar);
    // The bars sit at y 6 and y 18. The short bar is 40 to 70 % of the long one, chosen by shape
    // index modulo 4: e.g. 34.4 for circle and diamond, 60.2 for hexagon.
    bar(kHeight - 6 - barHeight, longBar * (0.4 + 0.1 * (int(m_shape) % 4)));
}
