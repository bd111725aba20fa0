/*
 * Turns text into a grid of dark and light flags with libqrencode and paints that grid as vector
 * squares. encode passes the UTF-8 bytes with version 0, which lets the library choose the
 * smallest version that fits. It keeps only the dark bit of each module. The unique_ptr frees the
 * QRcode on every path out of encode.
 */
#include "ui/widgets/qr/qr_matrix.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <memory>
#include <qrencode.h>

namespace {

QRecLevel recLevel(QrMatrix::ErrorCorrection level)
{
    switch (level) {
    case QrMatrix::ErrorCorrection::Low:
        return QR_ECLEVEL_L;
    case QrMatrix::ErrorCorrection::Medium:
        return QR_ECLEVEL_M;
    case QrMatrix::ErrorCorrection::Quartile:
        return QR_ECLEVEL_Q;
    case QrMatrix::ErrorCorrection::High:
        return QR_ECLEVEL_H;
    }
    // Reached only for a value outside the four enumerators; it falls back to the low level.
    return QR_ECLEVEL_L;
}

} // namespace

QrMatrix QrMatrix::encode(const QString &text, ErrorCorrection level)
{
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.data()),
                          0, recLevel(level)),
        &QRcode_free);
    QrMatrix matrix;
    // When encoding fails, the size stays 0. isEmpty then reports true, and paint fills only the
    // light square.
    if (!code)
        return matrix;
    matrix.m_size = code->width;
    matrix.m_version = code->version;
    // Computed in size_t so that width × width is not worked out in int.
    const std::size_t cells = std::size_t(code->width) * code->width;
    matrix.m_dark.resize(cells);
    // Bit 0 of each byte tells a dark module; the other bits describe its role.
    for (std::size_t i = 0; i < cells; ++i)
        matrix.m_dark[i] = (code->data[i] & 1) != 0;
    return matrix;
}

void QrMatrix::paint(QPainter *painter, const QRectF &rect, const QColor &dark,
                     const QColor &light) const
{
    const qreal side = qMin(rect.width(), rect.height());
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    if (light.alpha() > 0)
        painter->fillRect(square, light);
    if (isEmpty())
        return;
    // The cell size may be fractional: a 200-wide square for a 21-module code gives about 9.52 per
    // module.
    const qreal cell = side / m_size;
    // One path of all dark modules, filled once: neighbouring modules meet without hairline gaps.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (isDark(x, y))
                path.addRect(square.x() + x * cell, square.y() + y * cell, cell, cell);
        }
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(dark);
    // simplified merges the adjacent squares into their outlines before the single fill.
    painter->drawPath(path.simplified());
    painter->restore();
}
