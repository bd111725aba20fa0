#pragma once

#include <QWidget>

class DataTableDataSource;
class PaginatedTable;
struct DataTableOrders;

// The paginated, sortable order table: 5, 10, 20 or 50 rows per page (10 at first), in a box
// (rows per page x 60 + 50) high that scrolls sideways below 900 wide.
class DataTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DataTableWidget(QWidget *parent = nullptr);
    // Shows `orders` instead of the shared order list (tests and benchmarks).
    explicit DataTableWidget(DataTableOrders *orders, QWidget *parent = nullptr);

    PaginatedTable *table() const { return m_table; }
    DataTableDataSource *source() const { return m_source; }

    static int boxHeight(int rowsPerPage) { return rowsPerPage * 60 + 50; }

private:
    DataTableDataSource *m_source;
    PaginatedTable *m_table;
};
