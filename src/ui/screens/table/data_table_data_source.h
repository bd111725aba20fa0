#pragma once

#include "model/data_table_data.h"
#include "ui/widgets/table/list_table_data_source.h"

// The orders of the data table ("ID", "Customer Name", "Email ID", "Product Name", "Quantity",
// "Amount"; all but "Email ID" sortable). It works on a shared order list and keeps that list's
// recorded order up to date, so the next page showing the list shows the arrow of its order.
class DataTableDataSource : public ListTableDataSource<DataTableData>
{
public:
    explicit DataTableDataSource(DataTableOrders *orders = &dataTableDataList(),
                                 QObject *parent = nullptr);

    bool sortColumn(int column, bool ascending) override;

private:
    DataTableOrders *m_orders;
};
