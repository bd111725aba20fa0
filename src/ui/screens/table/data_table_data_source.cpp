/*
 * Describes the data table's six columns for the generic list source and binds it to an order
 * list. It restores that list's recorded sort column and direction on construction and updates
 * them after every accepted sort.
 */
#include "ui/screens/table/data_table_data_source.h"

namespace {

// Numeric columns sort by 64-bit integer keys, so 10 follows 9 instead of falling between 1 and 2.
// The name columns sort by text, and "Email ID" has no key.
QList<ListTableColumn<DataTableData>> dataTableColumns()
{
    using Row = DataTableData;
    return {
        {.column = {.label = QStringLiteral("ID"), .numeric = true},
         .text = [](const Row &r) { return QString::number(r.id); },
         .sortKey =
             [](const Row &r) {
                 return TableSortKey(qint64(r.id));
             }},
        {.column = {.label = QStringLiteral("Customer Name")},
         .text = [](const Row &r) { return r.customerName; },
         .sortKey =
             [](const Row &r) {
                 return TableSortKey(r.customerName);
             }},
        {.column = {.label = QStringLiteral("Email ID")},
         .text = [](const Row &r) { return r.email; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Product Name")},
         .text = [](const Row &r) { return r.productName; },
         .sortKey =
             [](const Row &r) {
                 return TableSortKey(r.productName);
             }},
        {.column = {.label = QStringLiteral("Quantity"), .numeric = true},
         .text = [](const Row &r) { return QString::number(r.quantity); },
         .sortKey =
             [](const Row &r) {
                 return TableSortKey(qint64(r.quantity));
             }},
        {.column = {.label = QStringLiteral("Amount"), .numeric = true},
         .text = [](const Row &r) { return QString::number(r.amount); },
         .sortKey =
             [](const Row &r) {
                 return TableSortKey(qint64(r.amount));
             }},
    };
}

} // namespace

DataTableDataSource::DataTableDataSource(DataTableOrders *orders, QObject *parent)
    : ListTableDataSource<DataTableData>(dataTableColumns(), &orders->rows, parent)
    , m_orders(orders)
{
    // The list's recorded order is applied at once, so a page built over a list sorted earlier
    // shows that order.
    setSortedOrder(orders->sortColumn, orders->sortAscending);
}

bool DataTableDataSource::sortColumn(int column, bool ascending)
{
    // If the base refuses a sort, the recorded column and direction stay as they were; only an
    // accepted sort is recorded for the next source on this list.
    if (!ListTableDataSource<DataTableData>::sortColumn(column, ascending))
        return false;
    m_orders->sortColumn = column;
    m_orders->sortAscending = ascending;
    return true;
}
