#pragma once

#include "ui/widgets/table/table_cell.h"
#include "ui/widgets/table/table_column.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class QAbstractItemView;

// The rows of a table as a model: a row count, the text of each cell and the columns. Cells are
// selectable (their text can be copied); numeric columns are end-aligned. A source that can
// reorder its rows answers sortColumn(); the view's heading arrow shows the order it reports.
class TableDataSource : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableDataSource(QList<TableColumn> columns, QObject *parent = nullptr);

    const QList<TableColumn> &columns() const { return m_columns; }
    virtual QString cellText(int row, int column) const = 0;
    // A second line under the text (none: empty) and an icon before it (none: a null icon).
    virtual QString cellSubtitle(int row, int column) const;
    virtual TableCellIcon cellIcon(int row, int column) const;

    // Sorts the rows by a column; false (nothing changes) when the column cannot sort them.
    virtual bool sortColumn(int column, bool ascending);
    // The column and direction the rows are in now, when a sort put them there (-1: none).
    int sortedColumn() const { return m_sortedColumn; }
    bool sortedAscending() const { return m_sortedAscending; }

    // The row count is exact and no row is selected.
    bool isRowCountApproximate() const { return false; }
    int selectedRowCount() const { return 0; }

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The view that shows this source directly: a cell without text is named after the widget the
    // view puts in it.
    void setNamingView(QAbstractItemView *view);

signals:
    // The rows were put in a new order (after the model's reset).
    void sorted(int column, bool ascending);

protected:
    // Records the order the rows are in now.
    void setSortedOrder(int column, bool ascending);

private:
    QList<TableColumn> m_columns;
    QPointer<QAbstractItemView> m_namingView;
    int m_sortedColumn = -1;
    bool m_sortedAscending = true;
};
