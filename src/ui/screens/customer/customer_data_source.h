#pragma once

#include "model/customer.h"
#include "ui/widgets/table/list_table_data_source.h"

// The customers of the customer table, made afresh by each source: "Id", "Name", "Phone",
// "Balance", "Orders", "Last order at" and "Action". Ids, balances and orders sort as numbers,
// the last order by its text as written (day of the month first); the name, phone and action
// columns do not sort. A new source is in id order, ascending.
class CustomerDataSource : public ListTableDataSource<Customer>
{
public:
    enum Column { kId, kName, kPhone, kBalance, kOrders, kLastOrderAt, kAction };

    explicit CustomerDataSource(QObject *parent = nullptr);

    // The surname under the full name, and the customer's icon in an avatar before it.
    QString cellSubtitle(int row, int column) const override;
    TableCellIcon cellIcon(int row, int column) const override;
};
