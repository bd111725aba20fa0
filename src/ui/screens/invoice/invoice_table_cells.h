#pragma once

#include "model/invoice_list_item.h"

class QWidget;

// The cells of the invoice table that are more than a text.
namespace InvoiceTableCells {
// The document icon in the row's icon colour, then the invoice number in bold.
QWidget *number(const InvoiceListItem &item);
// A round avatar, then the client's name in bold over the e-mail address in grey (size 12).
QWidget *client(const InvoiceListItem &item);
// The status text in the status colour (size 12, weight 500) on that colour at 10 %.
QWidget *status(const InvoiceListItem &item);
// View, edit and delete icon buttons (size 20); none of them acts.
QWidget *actions(const InvoiceListItem &item);
} // namespace InvoiceTableCells
