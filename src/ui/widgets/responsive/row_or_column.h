#pragma once

#include <QWidget>

class QBoxLayout;

// Two children side by side with equal shares of the width, aligned at the top (isRow), or one
// above the other at their natural sizes.
class RowOrColumn : public QWidget
{
    Q_OBJECT

public:
    RowOrColumn(QWidget *first, QWidget *second, bool isRow, QWidget *parent = nullptr);

    bool isRow() const { return m_isRow; }
    void setRow(bool isRow);
    // Space between the two children (0 unless set).
    void setSpacing(int spacing);

private:
    void arrange();

    QWidget *m_first;
    QWidget *m_second;
    bool m_isRow;
    QBoxLayout *m_layout;
};
