/*
 * Puts its children in one box layout whose direction and cross-axis alignment arrange() sets; a
 * trailing stretch keeps them packed at the start at their own sizes.
 */
#include "ui/widgets/responsive/row_or_column_multi_child.h"

#include <QBoxLayout>

RowOrColumnMultiChild::RowOrColumnMultiChild(const QList<QWidget *> &children, bool isRow,
                                             QWidget *parent)
    : QWidget(parent)
    , m_children(children)
    , m_isRow(isRow)
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (QWidget *child : children)
        m_layout->addWidget(child);
    // The stretch absorbs spare main-axis space, so no child grows.
    m_layout->addStretch(1);
    arrange();
}

void RowOrColumnMultiChild::setRow(bool isRow)
{
    if (isRow == m_isRow)
        return;
    m_isRow = isRow;
    arrange();
}

void RowOrColumnMultiChild::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void RowOrColumnMultiChild::arrange()
{
    m_layout->setDirection(m_isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Start of the cross axis: top in a row, the reading direction's start in a column.
    const Qt::Alignment crossStart = m_isRow ? Qt::AlignTop : Qt::AlignLeading;
    // Reapplied on every switch, because the cross axis changes with the direction.
    for (QWidget *child : m_children)
        m_layout->setAlignment(child, crossStart);
}
