#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// One row of the invoice list: an invoice as the list shows it, with the colours its status
// chip and document icon are drawn in (ARGB, the same swatch for both).
struct InvoiceListItem
{
    QString invoiceNumber; // "#INS-0120010"
    QString createDate; // already formatted, "Feb 2, 2025"
    QString endDate;
    QString clientName;
    QString clientEmail;
    QString clientAvatar; // picture name in the asset set, "avatars/avatar-1"
    QString purchase;
    double amount = 0; // US dollars
    QString status; // "Paid", "Pending", "Overdue" or "Draft"
    std::uint32_t statusColor = 0;
    std::uint32_t iconColor = 0;
};

// The swatch of an invoice status: green paid, orange pending, red overdue, blue draft (grey for
// any other text).
std::uint32_t invoiceStatusColor(const QString &status);

// The eight demonstration invoices of the list, newest number first.
const QList<InvoiceListItem> &invoiceListItems();
