/*
 * Builds the invoice list's demonstration rows from a constant table and maps status text to
 * swatch colours. buildItems runs once, through the static in invoiceListItems. Each row gets one
 * colour, taken from its status text, for both its chip and its icon.
 */
#include "model/invoice_list_item.h"

#include <array>

namespace {

struct StatusSwatch
{
    const char *status;
    std::uint32_t color;
};

// Statuses are matched by exact, case-sensitive text, so "paid" in lower case would not match.
constexpr std::array kSwatches
    = {StatusSwatch {"Paid", 0xFF4CAF50}, StatusSwatch {"Pending", 0xFFFF9800},
       StatusSwatch {"Overdue", 0xFFF44336}, StatusSwatch {"Draft", 0xFF2196F3}};
// Returned for any status missing from the swatch table, including an empty string.
constexpr std::uint32_t kUnknownStatusColor = 0xFF9E9E9E;

struct Row
{
    const char *number;
    const char *created;
    const char *ends;
    const char *client;
    const char *email;
    const char *purchase;
    double amount;
    const char *status;
};

// Row order here is list order and also decides the avatar numbers. Amounts are whole dollar
// figures stored as double.
constexpr std::array kRows = {
    Row {"#INS-0120010", "Feb 2, 2025", "Feb 10, 2025", "Amelia Hart",
         "amelia.hart@quillary.example", "Quillary Admin - Extended License", 999, "Paid"},
    Row {"#INS-0120009", "Feb 5, 2025", "Feb 12, 2025", "Jonas Weber",
         "jonas.weber@quillary.example", "CRM Dashboard - Regular License", 249, "Pending"},
    Row {"#INS-0120008", "Jan 10, 2025", "Jan 15, 2025", "Priya Raman",
         "priya.raman@quillary.example", "Landing Page - Agency Pack", 349, "Overdue"},
    Row {"#INS-0120007", "Mar 1, 2025", "Mar 5, 2025", "Mateo Alvarez",
         "mateo.alvarez@quillary.example", "Task Manager - SaaS Version", 799, "Draft"},
    Row {"#INS-0120006", "Mar 10, 2025", "Mar 15, 2025", "Hana Sato", "hana.sato@quillary.example",
         "Admin Panel - Developer License", 1199, "Paid"},
    Row {"#INS-0120005", "Mar 20, 2025", "Mar 25, 2025", "Omar Haddad",
         "omar.haddad@quillary.example", "Analytics Suite - Enterprise", 1499, "Pending"},
    Row {"#INS-0120004", "Apr 1, 2025", "Apr 7, 2025", "Lena Novak", "lena.novak@quillary.example",
         "Sales App - Regular License", 499, "Draft"},
    Row {"#INS-0120003", "Apr 8, 2025", "Apr 12, 2025", "Samuel Okoro",
         "samuel.okoro@quillary.example", "Marketing Kit - Extended License", 899, "Paid"},
};

QList<InvoiceListItem> buildItems()
{
    QList<InvoiceListItem> items;
    items.reserve(int(kRows.size()));
    for (const Row &row : kRows) {
        const QString status = QString::fromLatin1(row.status);
        // Uses the same lookup that other code calls for a status colour, so list rows match it.
        const std::uint32_t color = invoiceStatusColor(status);
        // items.size() is 0 before the first append, so the rows get avatars/avatar-1 through
        // avatar-8 in table order. Reordering kRows therefore gives rows different pictures.
        items.append({.invoiceNumber = QString::fromLatin1(row.number),
                      .createDate = QString::fromLatin1(row.created),
                      .endDate = QString::fromLatin1(row.ends),
                      .clientName = QString::fromLatin1(row.client),
                      .clientEmail = QString::fromLatin1(row.email),
                      .clientAvatar = QStringLiteral("avatars/avatar-%1").arg(items.size() + 1),
                      .purchase = QString::fromLatin1(row.purchase),
                      .amount = row.amount,
                      .status = status,
                      .statusColor = color,
                      .iconColor = color});
    }
    return items;
}

} // namespace

std::uint32_t invoiceStatusColor(const QString &status)
{
    // Checks the entries in order and returns the first match, so a status costs at most four
    // comparisons.
    for (const StatusSwatch &swatch : kSwatches) {
        if (status == QLatin1String(swatch.status))
            return swatch.color;
    }
    return kUnknownStatusColor;
}

const QList<InvoiceListItem> &invoiceListItems()
{
    // Built on the first call, then shared by const reference and never rebuilt.
    static const QList<InvoiceListItem> items = buildItems();
    return items;
}
