#pragma once

#include "model/invoice_list_item.h"
#include "ui/widgets/table/table_data_source.h"

#include <QLocale>

// The rows of the invoice table: the selection box, "ID", "CREATE & END DATE", "CLIENTS NAME",
// "PURCHASE", "AMOUNT", "STATUS" and "ACTIONS". The dates, the purchase and the amount are texts;
// the other cells are widgets the table places over them.
class InvoiceTableDataSource : public TableDataSource
{
    Q_OBJECT

public:
    enum Column { select, id, dates, client, purchase, amount, status, actions };

    explicit InvoiceTableDataSource(QList<InvoiceListItem> items, QObject *parent = nullptr);

    const QList<InvoiceListItem> &items() const { return m_items; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QString cellText(int row, int column) const override;

    // "$1,199.00 USD": the amount in the system locale's currency format with the dollar sign.
    static QString amountText(double amount, const QLocale &locale = QLocale::system());

private:
    QList<InvoiceListItem> m_items;
};
