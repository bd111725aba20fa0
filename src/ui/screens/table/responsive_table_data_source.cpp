/*
 * Builds the responsive table's five text columns and nine rows and passes both to the list data
 * source base, which the responsive table widget sets as its view's model. Each column reads one
 * field of a row as its text, and every column leaves its sort key empty.
 */
#include "ui/screens/table/responsive_table_data_source.h"

namespace {

QList<ListTableColumn<ResponsiveTableData>> responsiveTableColumns()
{
    using Row = ResponsiveTableData;
    return {
        {.column = {.label = QStringLiteral("#")},
         .text = [](const Row &r) { return QString::number(r.number); },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("First Name")},
         .text = [](const Row &r) { return r.firstName; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Last Name")},
         .text = [](const Row &r) { return r.lastName; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("User Name")},
         .text = [](const Row &r) { return r.userName; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Department")},
         .text = [](const Row &r) { return r.department; },
         .sortKey = {}},
    };
}

QList<ResponsiveTableData> responsiveTableRows()
{
    QList<ResponsiveTableData> out;
    // Nine rows numbered 1 to 9. Only the number differs; every other field holds the same name,
    // user name and department.
    for (int number = 1; number <= 9; ++number)
        out.append({.number = number,
                    .firstName = QStringLiteral("Elias"),
                    .lastName = QStringLiteral("Morgan"),
                    .userName = QStringLiteral("@elias"),
                    .department = QStringLiteral("Design")});
    return out;
}

} // namespace

// The columns and rows are built anew for each data source that is constructed.
ResponsiveTableDataSource::ResponsiveTableDataSource(QObject *parent)
    : ListTableDataSource<ResponsiveTableData>(responsiveTableColumns(), responsiveTableRows(),
                                               parent)
{ }
