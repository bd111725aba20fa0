/*
 * Supplies the invoice table's model: a fixed list of eight columns and one row per stored invoice
 * item. Only the dates, purchase and amount columns return text; the other columns stay empty so
 * that widgets can be placed over them.
 */
#include "ui/screens/invoice/invoice_table_data_source.h"

#include "ui/widgets/table/row_check_boxes.h"

namespace {

// Every column but the purchase keeps the width its widest cell needs; the purchase takes the rest.
QList<TableColumn> invoiceColumns()
{
    // The order of this list must match the Column enum, because cellText and the cell widgets use
    // the enum's values as column indexes.
    return {{.label = QString(), .fixedWidth = RowCheckBoxes::columnWidth()},
            {.label = QStringLiteral("ID"), .fixedWidth = 190},
            {.label = QStringLiteral("CREATE & END DATE"), .fixedWidth = 260},
            {.label = QStringLiteral("CLIENTS NAME"), .fixedWidth = 290},
            {.label = QStringLiteral("PURCHASE")},
            {.label = QStringLiteral("AMOUNT"), .fixedWidth = 160},
            {.label = QStringLiteral("STATUS"), .fixedWidth = 120},
            {.label = QStringLiteral("ACTIONS"), .fixedWidth = 140}};
}

} // namespace

InvoiceTableDataSource::InvoiceTableDataSource(QList<InvoiceListItem> items, QObject *parent)
    : TableDataSource(invoiceColumns(), parent)
    , m_items(std::move(items))
{ }

int InvoiceTableDataSource::rowCount(const QModelIndex &parent) const
{
    // The model is a flat list: only the invisible root has rows, so any valid parent reports
    // none.
    return parent.isValid() ? 0 : int(m_items.size());
}

QString InvoiceTableDataSource::cellText(int row, int column) const
{
    // A row outside the list gives an empty string rather than indexing past the end.
    if (row < 0 || row >= m_items.size())
        return {};
    const InvoiceListItem &item = m_items[row];
    switch (column) {
    case dates:
        return item.createDate + QStringLiteral(" - ") + item.endDate;
    case purchase:
        return item.purchase;
    case amount:
        return amountText(item.amount);
    // The select, id, client, status and actions columns fall through to here, because their
    // content comes from widgets.
    default:
        return {};
    }
}

QString InvoiceTableDataSource::amountText(double amount, const QLocale &locale)
{
    // Two decimals are always used; the locale only decides the grouping and decimal marks, and "
    // USD" is appended after the currency text.
    return locale.toCurrencyString(amount, QStringLiteral("$"), 2) + QStringLiteral(" USD");
}
