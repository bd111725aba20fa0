/*
 * Holds two children in one box layout whose direction, stretch, alignment and horizontal size
 * policy arrange() switches together; the constructor and setRow() both call it.
 */
#include "ui/widgets/responsive/row_or_column.h"

#include <QBoxLayout>

RowOrColumn::RowOrColumn(QWidget *first, QWidget *second, bool isRow, QWidget *parent)
    : QWidget(parent)
    , m_first(first)
    , m_second(second)
    , m_isRow(isRow)
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(first);
    m_layout->addWidget(second);
    arrange();
}

void RowOrColumn::setRow(bool isRow)
{
    // Returns early when unchanged, so child policies are not rewritten.
    if (isRow == m_isRow)
        return;
    m_isRow = isRow;
    arrange();
}

void RowOrColumn::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void RowOrColumn::arrange()
{
    // LeftToRight follows the layout direction, so the row mirrors in right-to-left windows.
    m_layout->setDirection(m_isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QWidget *child : {m_first, m_second}) {
        m_layout->setStretchFactor(child, m_isRow ? 1 : 0);
        m_layout->setAlignment(child, m_isRow ? Qt::AlignTop : Qt::Alignment());
        // Exact halves in a row, whatever the children would prefer.
        QSizePolicy policy = child->sizePolicy();
        // Ignored makes the row split width by stretch alone, ignoring hints; a column restores
        // Preferred, replacing any horizontal policy the child had.
        policy.setHorizontalPolicy(m_isRow ? QSizePolicy::Ignored : QSizePolicy::Preferred);
        policy.setHorizontalStretch(m_isRow ? 1 : 0);
        child->setSizePolicy(policy);
    }
}
