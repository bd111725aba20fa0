/*
 * Paints a rounded chip sized to its text.
 */
#include "ui/screens/file_manager/count_chip.h"

#include <QPainter>

namespace {
constexpr int kHeight = 28;
constexpr int kHorizontalPadding = 12;
constexpr qreal kRadius = 8;
} // namespace

CountChip::CountChip(const QString &text, const QColor &textColor, const QColor &fill,
                     QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_textColor(textColor)
    , m_fill(fill)
{
    setAccessibleName(text);
}

QSize CountChip::sizeHint() const
{
    // The text's advance plus 12 on each side, always 28 high: a 40-wide text gives 64 by 28.
    return {fontMetrics().horizontalAdvance(m_text) + 2 * kHorizontalPadding, kHeight};
}

void CountChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    // Centres a 28-high box vertically in whatever height the layout grants: in a 40-high widget
    // it runs from 6 to 34.
    const QRectF box
        = QRectF(rect()).adjusted(0, (height() - kHeight) / 2.0, 0, -(height() - kHeight) / 2.0);
    painter.drawRoundedRect(box, kRadius, kRadius);
    painter.setPen(m_textColor);
    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter, m_text);
}
