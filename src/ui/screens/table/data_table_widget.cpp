/*
 * Stacks a paginated table over a data source for an order list, and keeps the widget's fixed
 * height in step with the rows per page.
 */
#include "ui/screens/table/data_table_widget.h"

#include "ui/screens/table/data_table_data_source.h"
#include "ui/widgets/table/paginated_table.h"

#include <QVBoxLayout>

DataTableWidget::DataTableWidget(QWidget *parent)
    : DataTableWidget(&dataTableDataList(), parent)
{ }

DataTableWidget::DataTableWidget(DataTableOrders *orders, QWidget *parent)
    : QWidget(parent)
    , m_source(new DataTableDataSource(orders, this))
    , m_table(new PaginatedTable({.headingRowHeight = 48, .dataRowHeight = 48, .minimumWidth = 900},
                                 this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    m_table->setRowsPerPageOptions({5, 10, 20, 50});
    m_table->setRowsPerPage(10);
    m_table->setDataSource(m_source);
    // At 10 rows per page the box is 10 x 60 + 50 = 650 high; switching to 20 makes it 1250
    // through the connection below.
    setFixedHeight(boxHeight(m_table->rowsPerPage()));
    connect(m_table, &PaginatedTable::rowsPerPageChanged, this,
            [this](int rows) { setFixedHeight(boxHeight(rows)); });
}
