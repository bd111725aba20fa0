#pragma once

#include <QList>
#include <QObject>

class QCheckBox;
class QTableView;
class RowSelection;

// The check boxes of a table whose rows can be selected: one in the given column of each row and
// a select-all box in that column's heading, all showing a RowSelection (row i is keys()[i]).
// Checking a row's box selects it; the select-all box shows none, some or all and acts as
// RowSelection::toggleAll.
class RowCheckBoxes : public QObject
{
    Q_OBJECT

public:
    RowCheckBoxes(QTableView *view, int column, RowSelection *selection);

    QCheckBox *selectAllBox() const { return m_all; }
    QCheckBox *rowBox(int row) const { return m_rows.value(row); }

    // The width of the column that holds the boxes.
    static int columnWidth();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sync();
    void placeSelectAll();

    QTableView *m_view;
    int m_column;
    RowSelection *m_selection;
    QCheckBox *m_all;
    QList<QCheckBox *> m_rows;
};
