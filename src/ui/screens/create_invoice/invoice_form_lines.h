#pragma once

#include <QList>
#include <QString>

// One item line of the invoice form.
struct InvoiceLineItem
{
    QString description;
    int quantity = 1;
    double unitPrice = 0;

    double amount() const { return quantity * unitPrice; }
};

// The item lines of the invoice form and the amounts that follow from them and the tax and
// discount percent texts. There is always at least one line. Tax and discount both apply to the
// subtotal before discount.
class InvoiceFormLines
{
public:
    InvoiceFormLines();

    const QList<InvoiceLineItem> &lines() const { return m_lines; }
    // Appends a blank line.
    void addItem();
    // Removes the line at `index`, unless it is the only one. False when nothing was removed.
    bool removeItem(int index);
    void setDescription(int index, const QString &description);
    // The texts of the quantity and unit price fields, read as InvoiceNumberInput reads them.
    void setQuantityText(int index, const QString &text);
    void setUnitPriceText(int index, const QString &text);

    void setTaxText(const QString &text) { m_taxText = text; }
    void setDiscountText(const QString &text) { m_discountText = text; }

    double subtotal() const;
    double taxAmount() const;
    double discountAmount() const;
    double total() const;

private:
    bool has(int index) const { return index >= 0 && index < m_lines.size(); }

    QList<InvoiceLineItem> m_lines;
    QString m_taxText = QStringLiteral("0.00");
    QString m_discountText = QStringLiteral("0.00");
};
