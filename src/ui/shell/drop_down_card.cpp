/*
 * Draws a fixed-width card with a layered shadow and gives its children a vertical layout whose
 * margins line up with that card. The transparent space around the card holds the gap below the
 * anchor, the padding and the shadow's overhang.
 */
#include "ui/shell/drop_down_card.h"

#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QVBoxLayout>

DropDownCard::DropDownCard(int cardWidth, QWidget *parent)
    : QWidget(parent)
    , m_cardWidth(cardWidth)
    , m_layout(new QVBoxLayout(this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    // The margins mirror cardRect. With a total width of cardWidth + 20, left 4 and right 16 leave
    // exactly cardWidth, and top 20 plus bottom 16 match the 36 that cardRect takes off the
    // height.
    m_layout->setContentsMargins(kPadding, kGapBelowAnchor + kPadding, kPadding + kShadowRoom,
                                 kPadding + kShadowRoom);
    m_layout->setSpacing(0);
    setFixedWidth(cardWidth + 2 * kPadding + kShadowRoom);
}

QRect DropDownCard::cardRect() const
{
    return QRect(kPadding, kGapBelowAnchor + kPadding, m_cardWidth,
                 height() - kGapBelowAnchor - 2 * kPadding - kShadowRoom);
}

void DropDownCard::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    // A blur of 10 approximated by rings of falling opacity, 5 below the card.
    const QRectF shadow = card.translated(0, 5);
    constexpr int steps = 5;
    // Five rings are filled from the widest (spread 5) to the narrowest (spread 1), each black at
    // alpha int(25.5 / 5) = 5, so the overlaps darken the shadow toward the card.
    for (int i = steps; i >= 1; --i) {
        const double spread = i * 10.0 / (2 * steps);
        QColor c(0, 0, 0, int(255 * 0.10 / steps));
        Shape::fill(
            painter,
            Shape::roundedRect(shadow.adjusted(-spread, -spread, spread, spread), kRadius + spread),
            c);
    }
    Shape::fill(painter, Shape::roundedRect(card, kRadius), theme.cardColor.toQColor());
}
