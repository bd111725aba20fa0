/*
 * Stacks rows in one vertical column. addPair wraps two widgets each in its own padded box and
 * puts them in a RowOrColumn; addFull adds a single padded box. Only the pairs are remembered, so
 * setSideBySide switches each of them between row and stack while full rows stay unchanged.
 */
#include "ui/widgets/form/field_pairs.h"

#include "ui/widgets/responsive/row_or_column.h"

#include <QVBoxLayout>

FieldPairs::FieldPairs(bool sideBySide, int padding, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_sideBySide(sideBySide)
    , m_padding(padding)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(spacing);
}

QWidget *FieldPairs::padded(QWidget *widget)
{
    // Each box is a child of this widget with m_padding on every side, so a field keeps its
    // padding when its pair is restacked.
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(m_padding, m_padding, m_padding, m_padding);
    layout->addWidget(widget);
    return box;
}

RowOrColumn *FieldPairs::addPair(QWidget *first, QWidget *second)
{
    // Boxed one after the other: the order the boxes are made in is the Tab order.
    QWidget *start = padded(first);
    QWidget *end = padded(second);
    auto *pair = new RowOrColumn(start, end, m_sideBySide, this);
    m_pairs << pair;
    m_column->addWidget(pair);
    return pair;
}

void FieldPairs::addFull(QWidget *widget)
{
    m_column->addWidget(padded(widget));
}

void FieldPairs::setSideBySide(bool sideBySide)
{
    // Stored so that pairs added later start in the new arrangement.
    m_sideBySide = sideBySide;
    for (RowOrColumn *pair : std::as_const(m_pairs))
        pair->setRow(sideBySide);
}
