/*
 * Measures and draws text, rounded boxes and lines through one painter on one device, with each
 * font built from a style by PrintFonts. The painting flag splits every call into measuring and
 * drawing. When painting is off, text still returns its height while box and line do nothing, so a
 * band can be sized in one pass and drawn at the same size in the next.
 */
#include "ui/print/pdf_canvas.h"

#include "ui/print/print_fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

PdfCanvas::PdfCanvas(QPainter *painter, QPaintDevice *device)
    : m_painter(painter)
    , m_device(device)
{ }

QFont PdfCanvas::font(const PdfTextStyle &style)
{
    return PrintFonts::font(style.size, style.bold);
}

qreal PdfCanvas::width(const QString &text, const PdfTextStyle &style) const
{
    return QFontMetricsF(font(style), m_device).horizontalAdvance(text);
}

qreal PdfCanvas::lineHeight(const PdfTextStyle &style) const
{
    return QFontMetricsF(font(style), m_device).height();
}

qreal PdfCanvas::text(const QString &text, const PdfTextStyle &style, const QRectF &box,
                      Qt::Alignment alignment)
{
    const QFont f = font(style);
    const QFontMetricsF metrics(f, m_device);
    QRectF area = box;
    if (area.width() <= 0)
        area.setWidth(metrics.horizontalAdvance(text) + 1);
    // Text is always set from the top of the area and wrapped at its width; only the horizontal
    // alignment comes from the caller.
    const int flags = int(alignment | Qt::AlignTop | Qt::TextWordWrap);
    const QRectF used
        = metrics.boundingRect(QRectF(area.x(), area.y(), area.width(), 1e6), flags, text);
    if (m_painting) {
        m_painter->setFont(f);
        m_painter->setPen(style.color);
        m_painter->drawText(QRectF(area.x(), area.y(), area.width(), used.height()), flags, text);
    }
    return used.height();
}

void PdfCanvas::box(const QRectF &rect, const QColor &fill, qreal radius)
{
    if (!m_painting)
        return;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    m_painter->fillPath(path, fill);
}

void PdfCanvas::line(qreal x1, qreal x2, qreal y, const QColor &color, qreal width)
{
    if (!m_painting)
        return;
    // The rectangle spans `width` around y: for y 100 and width 1 it covers 99.5 to 100.5.
    m_painter->fillRect(QRectF(x1, y - width / 2, x2 - x1, width), color);
}
