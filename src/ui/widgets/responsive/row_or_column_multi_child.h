#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;

// Its children in a row (isRow) or a column, aligned at the start of the cross axis, each at
// its own size.
class RowOrColumnMultiChild : public QWidget
{
    Q_OBJECT

public:
    RowOrColumnMultiChild(const QList<QWidget *> &children, bool isRow, QWidget *parent = nullptr);

    bool isRow() const { return m_isRow; }
    void setRow(bool isRow);
    void setSpacing(int spacing);

private:
    void arrange();

    QList<QWidget *> m_children;
    bool m_isRow;
    QBoxLayout *m_layout;
};
