/*
 * Works out invoice money in integer cents, formats amounts, dates and percentages for display,
 * and supplies the demonstration invoice. invoiceTotals turns the stored doubles into hundredths
 * once and rounds discount and tax half away from zero. It then adds up the rounded parts. The
 * member accessors run that routine again on each call and turn only the final cents back into a
 * double.
 */
#include "model/invoice_details_data.h"

#include <cmath>

namespace {

// Hundredths of a unit (cents of an amount, hundredths of a percent).
qint64 hundredths(double value)
{
    // For example, 59.99 becomes 5999, and a 5 percent rate becomes 500 hundredths of a percent.
    return std::llround(value * 100.0);
}

// numerator ÷ denominator (positive), rounded half away from zero.
qint64 divideRounded(qint64 numerator, qint64 denominator)
{
    // Adding half the denominator before the truncating division rounds ties outward. The negative
    // branch mirrors this, so 25 / 10 gives 3 and −25 / 10 gives −3. The denominator must be
    // positive.
    const qint64 half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// A percentage (in hundredths of a percent) of an amount in cents, rounded to cents.
qint64 percentOf(qint64 cents, qint64 percentHundredths)
{
    // Dividing by 100 × 100 removes both the hundredths and the percent. For example, 127000 cents
    // at 500 gives 63500000 / 10000 = 6350 cents.
    return divideRounded(cents * percentHundredths, 100 * 100);
}

} // namespace

InvoiceTotals invoiceTotals(double subtotal, double shipping, double discountPercent,
                            double taxPercent)
{
    InvoiceTotals totals;
    totals.subtotal = hundredths(subtotal);
    totals.shipping = hundredths(shipping);
    totals.discount = percentOf(totals.subtotal, hundredths(discountPercent));
    // Tax is computed after the discount because it is charged on what remains. With the
    // demonstration values, tax is 7% of 120650 = 8445.5, which rounds to 8446. The total is
    // 127000 − 6350 + 0 + 8446 = 129096.
    totals.tax = percentOf(totals.subtotal - totals.discount, hundredths(taxPercent));
    totals.total = totals.subtotal - totals.discount + totals.shipping + totals.tax;
    return totals;
}

InvoiceTotals InvoiceDetailsPdfData::totals() const
{
    return invoiceTotals(subtotal, shipping, discountPercent, taxPercent);
}

double InvoiceDetailsPdfData::discountAmount() const
{
    // Each accessor runs the whole totals routine again, then divides the cents by 100.0, so 6350
    // gives 63.5.
    return double(totals().discount) / 100.0;
}

double InvoiceDetailsPdfData::taxAmount() const
{
    return double(totals().tax) / 100.0;
}

double InvoiceDetailsPdfData::total() const
{
    return double(totals().total) / 100.0;
}

qint64 invoiceLineTotal(const InvoiceDetailsItem &item)
{
    // Multiplies by the unit price after it is rounded to cents, so a line total is always whole
    // cents. For example, 12 × 5000 = 60000.
    return item.quantity * hundredths(item.unitPrice);
}

QString invoiceAmountText(qint64 cents, const QLocale &locale)
{
    // Passing 'f' with 2 always prints two decimals, so 129096 cents gives "1,290.96" in en_US.
    return locale.toString(double(cents) / 100.0, 'f', 2);
}

QString invoiceDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("dd MMM yyyy"));
}

QString invoicePercentText(double percent)
{
    // The shortest form drops trailing zeros, so 5 prints as "5" and gets ".0" added, while "12.5"
    // stays as it is. A number printed with an exponent is left unchanged.
    QString text = QString::number(percent, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

QString invoiceIssuerBrand()
{
    return QStringLiteral("Quillary");
}

QString invoiceBillingEmail()
{
    return QStringLiteral("billing@quillary.example");
}

InvoiceDetailsPdfData demoInvoiceDetails()
{
    // The subtotal 1270 matches the item lines (350 + 12 × 50 + 220 + 100), but it is stored on
    // its own, so changing an item leaves it unchanged.
    return {
        .invoiceNumber = QStringLiteral("#INS-0120001"),
        .status = QStringLiteral("Pending"),
        .issuer = {.name = QStringLiteral("Nora Lindqvist"),
                   .address = QStringLiteral("214 Harbor Lane\nPortland, OR 97205"),
                   .phoneNumber = QStringLiteral("+1 (503) 555-0148")},
        .client = {.name = QStringLiteral("Daniel Mercer"),
                   .address = QStringLiteral("88 Cedar Street\nAustin, TX 78701"),
                   .phoneNumber = QStringLiteral("+1 (512) 555-0192")},
        .invoiceDate = QDate(2025, 4, 20),
        .dueDate = QDate(2025, 5, 5),
        .items = {{.lineNumber = QStringLiteral("01"),
                   .title = QStringLiteral("Figma Design System"),
                   .description = QStringLiteral("(Desktop & Mobile UI Kit)"),
                   .quantity = 1,
                   .unitPrice = 350},
                  {.lineNumber = QStringLiteral("02"),
                   .title = QStringLiteral("Node.js API Development"),
                   .description = QStringLiteral("(User auth, dashboard APIs)"),
                   .quantity = 12,
                   .unitPrice = 50},
                  {.lineNumber = QStringLiteral("03"),
                   .title = QStringLiteral("Bootstrap UI Setup"),
                   .description = QStringLiteral("(Homepage, blog layout)"),
                   .quantity = 1,
                   .unitPrice = 220},
                  {.lineNumber = QStringLiteral("04"),
                   .title = QStringLiteral("Firebase Setup"),
                   .description = QStringLiteral("(Hosting & config)"),
                   .quantity = 1,
                   .unitPrice = 100}},
        .subtotal = 1270,
        .shipping = 0,
        .discountPercent = 5,
        .taxPercent = 7,
        .signatureAsset = QStringLiteral("signature/signature"),
    };
}
