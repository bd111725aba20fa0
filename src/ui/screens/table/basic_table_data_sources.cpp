/*
 * Supplies the basic table's four columns and its demonstration rows to the generic list source.
 * The styling variants differ only by type, and all of them read the same static rows.
 */
#include "ui/screens/table/basic_table_data_sources.h"

namespace {

// Every column leaves its sort key empty, and only "Amount" is marked numeric.
QList<ListTableColumn<SimpleTableData>> simpleTableColumns()
{
    return {
        {.column = {.label = QStringLiteral("ID")},
         .text = [](const SimpleTableData &r) { return QString::number(r.id); },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Customer Name")},
         .text = [](const SimpleTableData &r) { return r.customerName; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Mobile No")},
         .text = [](const SimpleTableData &r) { return r.mobileNumber; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Amount"), .numeric = true},
         .text = [](const SimpleTableData &r) { return QString::number(r.amount); },
         .sortKey = {}},
    };
}

} // namespace

SimpleTableDataSource::SimpleTableDataSource(int count, QObject *parent)
    : ListTableDataSource<SimpleTableData>(simpleTableColumns(), demonstrationRows(count), parent)
{ }

QList<SimpleTableData> SimpleTableDataSource::demonstrationRows(int count)
{
    // Built once, on first use; every call copies from the same five rows.
    static const QList<SimpleTableData> rows = {
        {.id = 1,
         .customerName = QStringLiteral("Nora Lindqvist"),
         .mobileNumber = QStringLiteral("9876543210"),
         .amount = 999},
        {.id = 2,
         .customerName = QStringLiteral("Tobias Brandt"),
         .mobileNumber = QStringLiteral("9123456780"),
         .amount = 449},
        {.id = 3,
         .customerName = QStringLiteral("Aisha Karim"),
         .mobileNumber = QStringLiteral("9988776655"),
         .amount = 149},
        {.id = 4,
         .customerName = QStringLiteral("Diego Ferreira"),
         .mobileNumber = QStringLiteral("9012345678"),
         .amount = 799},
        {.id = 5,
         .customerName = QStringLiteral("Mei Tanaka"),
         .mobileNumber = QStringLiteral("9345678120"),
         .amount = 349},
    };
    // The count is clamped to 0..5. A count of 4 gives ids 1 to 4, 9 gives all five rows, and a
    // negative count gives none.
    return rows.mid(0, qBound(0, count, int(rows.size())));
}
