/*
 * Pairs a card of three labels with a timeline marker. The layout's leading margin leaves room for
 * the dot and a gap, and paintEvent draws the dot and a line in that space. The line continues to
 * the widget's bottom, so it also runs through the bottom margin that separates entries.
 */
#include "ui/screens/portfolio/timeline_entry.h"

#include "ui/screens/portfolio/portfolio_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

TimelineEntry::TimelineEntry(const QString &period, const QString &title, const QString &place,
                             QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    // 12 + 20 = 32 pixels keep the card clear of the dot column, and the 20-pixel bottom margin
    // spaces consecutive entries.
    row->setContentsMargins(kDot + kGap, 0, 0, 20);
    QWidget *card = PortfolioStyle::card(this);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    column->addWidget(PortfolioStyle::text(period, card, 0.54));
    column->addSpacing(10);
    column->addWidget(PortfolioStyle::text(title, card, 1.0, 18, true));
    column->addSpacing(5);
    column->addWidget(PortfolioStyle::text(place, card, 0.7));
    row->addWidget(card, 1);
}

void TimelineEntry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // In right-to-left layouts the dot column moves to the right edge, so the marker stays on the
    // leading side.
    const qreal x = rtl ? width() - kDot : 0;
    painter.setPen(QPen(PortfolioStyle::white(0.24), 1));
    // The line is centred at half the dot's width (6 pixels in) and runs from the dot's bottom
    // edge down to the widget's full height.
    painter.drawLine(QPointF(x + kDot / 2.0, kDot), QPointF(x + kDot / 2.0, height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(PortfolioStyle::primaryDark());
    painter.drawEllipse(QRectF(x, 0, kDot, kDot));
}
