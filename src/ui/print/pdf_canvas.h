#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

// Size (points), weight and colour of a run of printed text.
struct PdfTextStyle
{
    qreal size = 12;
    bool bold = false;
    QColor color = Qt::black;
};

// Measures and draws the text and boxes of a printed document on its device, in points. While
// measuring (painting off) nothing is drawn, so that a band can be sized before it is placed.
class PdfCanvas
{
public:
    PdfCanvas(QPainter *painter, QPaintDevice *device);

    QPainter *painter() const { return m_painter; }
    QPaintDevice *device() const { return m_device; }
    bool painting() const { return m_painting; }
    void setPainting(bool painting) { m_painting = painting; }

    static QFont font(const PdfTextStyle &style);
    qreal width(const QString &text, const PdfTextStyle &style) const;
    qreal lineHeight(const PdfTextStyle &style) const;

    // Writes `text` from the top of `box`, wrapped at its width and aligned in it horizontally;
    // returns the height it takes. A box of no width takes the text's own width.
    qreal text(const QString &text, const PdfTextStyle &style, const QRectF &box,
               Qt::Alignment alignment = Qt::AlignLeft);
    // A filled rounded box.
    void box(const QRectF &rect, const QColor &fill, qreal radius);
    // A horizontal line of `width` points centred on `y`.
    void line(qreal x1, qreal x2, qreal y, const QColor &color, qreal width = 1);

private:
    QPainter *m_painter;
    QPaintDevice *m_device;
    bool m_painting = true;
};
