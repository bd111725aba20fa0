/*
 * Paints one line of text, cut at the right end with an ellipsis to fit the contents rect; its
 * minimum width is one ellipsis.
 */
#include "ui/widgets/material/elided_label.h"

#include <QPainter>

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")),
            ThemedLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The painter's direction follows the text itself, while AlignAbsolute keeps the start
    // alignment from being mirrored.
    painter.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const Qt::Alignment start
        = (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft)
        | Qt::AlignAbsolute;
    const QRect area = contentsRect();
    painter.drawText(area, int(start | (alignment() & Qt::AlignVertical_Mask)),
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}
