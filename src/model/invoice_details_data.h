#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

// One side of an invoice: who issues it or who is billed.
struct InvoiceParty
{
    QString name;
    QString address; // street, line break, city, state and postcode
    QString phoneNumber;
};

// One billed line of an invoice.
struct InvoiceDetailsItem
{
    QString lineNumber; // two digits, "01"
    QString title;
    QString description; // in parentheses, "(Hosting & config)"
    int quantity = 0;
    double unitPrice = 0;
};

// The money of an invoice in whole cents, each amount rounded to cents before it is added, so
// that the printed lines add up to the printed total. Discount and tax are rounded half away
// from zero; tax is charged on the discounted subtotal; shipping is added untaxed.
struct InvoiceTotals
{
    qint64 subtotal = 0;
    qint64 discount = 0;
    qint64 shipping = 0;
    qint64 tax = 0;
    qint64 total = 0;
};

// A printable invoice. The subtotal is stored, not summed from the items.
struct InvoiceDetailsPdfData
{
    QString invoiceNumber; // "#INS-0120001"
    QString status;
    InvoiceParty issuer; // "FROM"
    InvoiceParty client; // "TO"
    QDate invoiceDate;
    QDate dueDate;
    QList<InvoiceDetailsItem> items;
    double subtotal = 0;
    double shipping = 0;
    double discountPercent = 0;
    double taxPercent = 0;
    QString signatureAsset; // picture name in the application's asset set

    InvoiceTotals totals() const;
    double discountAmount() const;
    double taxAmount() const;
    double total() const;
};

// The one totals routine of invoices: the screen and the printout both show these figures.
// Percentages count to a hundredth of a percent.
InvoiceTotals invoiceTotals(double subtotal, double shipping, double discountPercent,
                            double taxPercent);

// Quantity × unit price in cents.
qint64 invoiceLineTotal(const InvoiceDetailsItem &item);

// An amount in the locale's number format without a currency symbol: two decimals and thousands
// grouping ("1,270.00" in en_US). Negative amounts carry the locale's minus sign.
QString invoiceAmountText(qint64 cents, const QLocale &locale = QLocale::system());
// A date as "20 Apr 2025" (two-digit day, the locale's short month name).
QString invoiceDateText(const QDate &date, const QLocale &locale = QLocale::system());
// A percentage the way the printout labels it: shortest form with a fractional part ("5.0",
// "12.5").
QString invoicePercentText(double percent);

// The brand word and the billing e-mail address of the issuer of the demonstration invoice.
QString invoiceIssuerBrand();
QString invoiceBillingEmail();

// The demonstration invoice shown on the details screen and printed from it.
InvoiceDetailsPdfData demoInvoiceDetails();
