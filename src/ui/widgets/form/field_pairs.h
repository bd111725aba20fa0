#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;
class RowOrColumn;

// The layout of a form: fields in pairs, side by side in equal halves or stacked (on narrow
// pages), each with padding around it, and full-width rows between the pairs.
class FieldPairs : public QWidget
{
    Q_OBJECT

public:
    // `padding` around each field, `spacing` between consecutive rows.
    FieldPairs(bool sideBySide, int padding, int spacing, QWidget *parent = nullptr);

    RowOrColumn *addPair(QWidget *first, QWidget *second);
    void addFull(QWidget *widget);
    void setSideBySide(bool sideBySide);
    bool sideBySide() const { return m_sideBySide; }

private:
    QWidget *padded(QWidget *widget);

    bool m_sideBySide;
    int m_padding;
    QVBoxLayout *m_column;
    QList<RowOrColumn *> m_pairs;
};
