/*
 * Keeps two controls at the ends of a row and stacks them when their preferred widths together
 * exceed the row's. resizeEvent passes the new width to arrange. arrange changes direction only
 * when the stacked state flips, then tells the parent layout the size hints changed.
 */
#include "ui/widgets/auth/spread_row.h"

#include <QBoxLayout>
#include <QResizeEvent>

SpreadRow::SpreadRow(QWidget *start, QWidget *end, QWidget *parent)
    : QWidget(parent)
    , m_start(start)
    , m_end(end)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Reparenting lets callers pass controls created without a parent; the row then owns them.
    start->setParent(this);
    end->setParent(this);
    // Both controls align to the leading edge, so the end control sits at the start once the row
    // is stacked.
    m_layout->addWidget(start, 0, Qt::AlignLeading | Qt::AlignVCenter);
    m_layout->addStretch(1);
    m_layout->addWidget(end, 0, Qt::AlignLeading | Qt::AlignVCenter);
}

QSize SpreadRow::minimumSizeHint() const
{
    // Stacked, the row is as narrow as its wider control.
    return {std::max(m_start->sizeHint().width(), m_end->sizeHint().width()),
            m_layout->minimumSize().height()};
}

void SpreadRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void SpreadRow::arrange(int width)
{
    // Example: hints of 180 and 120 stack the row at widths below 300.
    const bool stacked = m_start->sizeHint().width() + m_end->sizeHint().width() > width;
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    m_layout->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // A stacked row is taller, so the parent layout must recompute the row's size.
    updateGeometry();
}
