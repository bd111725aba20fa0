/*
 * Describes the seven columns of the customer table: how each cell's text is formed and, for some
 * columns, a sort key. It passes these columns, with the rows from generateCustomerData, to
 * ListTableDataSource. Only the Name column adds a subtitle and an avatar icon, through the two
 * cell overrides.
 */
#include "ui/screens/customer/customer_data_source.h"

namespace {

QList<ListTableColumn<Customer>> customerColumns()
{
    using Row = Customer;
    return {
        {.column = {.label = QStringLiteral("Id")},
         .text = [](const Row &r) { return QStringLiteral("#%1").arg(r.id); },
         .sortKey =
             [](const Row &r) {
                 // Sorting on the number rather than the text puts #10 after #9 instead of after
                 // #1.
                 return TableSortKey(qint64(r.id));
             }},
        {.column = {.label = QStringLiteral("Name"), .fixedWidth = 250},
         .text = [](const Row &r) { return r.fullName; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Phone"), .fixedWidth = 150},
         .text = [](const Row &r) { return r.phoneNumber; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("Balance"), .numeric = true, .fixedWidth = 150},
         .text = [](const Row &r) { return QStringLiteral("$%1").arg(r.balance); },
         .sortKey =
             [](const Row &r) {
                 return TableSortKey(qint64(r.balance));
             }},
        {.column = {.label = QStringLiteral("Orders"), .numeric = true, .fixedWidth = 150},
         .text = [](const Row &r) { return QString::number(r.orders); },
         .sortKey =
             [](const Row &r) {
                 return TableSortKey(qint64(r.orders));
             }},
        {.column = {.label = QStringLiteral("Last order at"), .fixedWidth = 250},
         .text = [](const Row &r) { return r.lastOrderAt; },
         .sortKey =
             [](const Row &r) {
                 // Last order is the one sortable column keyed on its text, so its rows follow the
                 // order of the strings.
                 return TableSortKey(r.lastOrderAt);
             }},
        {.column = {.label = QStringLiteral("Action")},
         .text = [](const Row &) { return QString(); },
         .sortKey = {}},
    };
}

} // namespace

CustomerDataSource::CustomerDataSource(QObject *parent)
    : ListTableDataSource<Customer>(customerColumns(), generateCustomerData(), parent)
{
    // Rows start sorted on the Id column.
    setSortedOrder(kId, true);
}

QString CustomerDataSource::cellSubtitle(int rowIndex, int column) const
{
    const Customer *customer = row(rowIndex);
    // A missing row, or any column other than Name, gives an empty subtitle.
    return customer && column == kName ? customer->surname : QString();
}

TableCellIcon CustomerDataSource::cellIcon(int rowIndex, int column) const
{
    const Customer *customer = row(rowIndex);
    if (!customer || column != kName)
        return {};
    // An 18-pixel icon sits in a 32-pixel avatar circle, 8 pixels before the text, outlined or
    // filled according to the customer's flag.
    return {.name = customer->icon,
            .variant = customer->iconOutlined ? MaterialIcon::Variant::outlined
                                              : MaterialIcon::Variant::filled,
            .look = TableCellIcon::Look::avatar,
            .size = 18,
            .diameter = 32,
            .gap = 8};
}
