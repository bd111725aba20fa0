/*
 * Encodes its text into a QrMatrix once, at construction, and paints that matrix on a white square
 * of fixed size. The modules are inset by the padding on every side.
 */
#include "ui/widgets/qr/qr_code_view.h"

#include "ui/widgets/material/catalogue_name.h"

#include <QPainter>

QrCodeView::QrCodeView(const QString &text, int size, int padding, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_matrix(QrMatrix::encode(text))
    , m_size(size)
    , m_padding(padding)
{
    setFixedSize(size, size);
    CatalogueName::setName(this, QStringLiteral("a11y.widgets.qrCode"));
}

QSize QrCodeView::sizeHint() const
{
    return {m_size, m_size};
}

void QrCodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF inner = QRectF(rect()).adjusted(m_padding, m_padding, -m_padding, -m_padding);
    // The light colour is transparent, so the matrix skips its own fill; the white background
    // painted above shows through.
    m_matrix.paint(&painter, inner, Qt::black, Qt::transparent);
}
