/*
 * Draws the trade type as white, upper-case, 12-pixel text on a rounded pill whose colour
 * CryptoData picks from the raw type. The accessible name is the same upper-case text.
 */
#include "ui/screens/crypto_dashboard/trade_type_pill.h"

#include "ui/screens/crypto_dashboard/crypto_data.h"
#include "ui/style/paint_util.h"

#include <QPainter>

namespace {

constexpr int kTextPixels = 12;
constexpr qreal kRadius = 20;

} // namespace

TradeTypePill::TradeTypePill(const QString &tradeType, QWidget *parent)
    : QWidget(parent)
    , m_type(tradeType)
{
    setAccessibleName(text());
    // The fixed policy makes layouts use sizeHint exactly, so the pill hugs its text.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString TradeTypePill::text() const
{
    return m_type.toUpper();
}

QColor TradeTypePill::color() const
{
    return CryptoData::tradeTypeColor(m_type);
}

QFont TradeTypePill::pillFont() const
{
    QFont font = PaintUtil::font(quillary::TextStyleRole::labelMedium);
    font.setPixelSize(kTextPixels);
    return font;
}

QSize TradeTypePill::sizeHint() const
{
    const QFontMetrics metrics(pillFont());
    // Adds 12 pixels of padding on each side, plus 4 above and 4 below the font's line height.
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 8};
}

void TradeTypePill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    // The radius is capped at half the height, so any pill under 40 high gets fully round ends.
    const qreal r = std::min<qreal>(kRadius, height() / 2.0);
    painter.drawRoundedRect(QRectF(rect()), r, r);
    painter.setPen(Qt::white);
    painter.setFont(pillFont());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
