/*
 * Keeps the invoice's item lines and its tax and discount texts, reading field texts into numbers
 * through InvoiceNumberInput. Every total is computed again on each call; nothing is cached.
 */
#include "ui/screens/create_invoice/invoice_form_lines.h"

#include "ui/screens/create_invoice/invoice_number_input.h"

InvoiceFormLines::InvoiceFormLines()
    : m_lines {InvoiceLineItem {}}
{ }

void InvoiceFormLines::addItem()
{
    m_lines.append(InvoiceLineItem {});
}

bool InvoiceFormLines::removeItem(int index)
{
    // Refusing the last line keeps the list from ever becoming empty.
    if (m_lines.size() <= 1 || !has(index))
        return false;
    m_lines.removeAt(index);
    return true;
}

void InvoiceFormLines::setDescription(int index, const QString &description)
{
    // Setters ignore out-of-range indexes instead of failing.
    if (has(index))
        m_lines[index].description = description;
}

void InvoiceFormLines::setQuantityText(int index, const QString &text)
{
    if (has(index))
        m_lines[index].quantity = InvoiceNumberInput::readQuantity(text);
}

void InvoiceFormLines::setUnitPriceText(int index, const QString &text)
{
    if (has(index))
        m_lines[index].unitPrice = InvoiceNumberInput::readAmount(text);
}

double InvoiceFormLines::subtotal() const
{
    double sum = 0;
    for (const InvoiceLineItem &line : m_lines)
        sum += line.amount();
    return sum;
}

double InvoiceFormLines::taxAmount() const
{
    return subtotal() * InvoiceNumberInput::readPercent(m_taxText) / 100;
}

double InvoiceFormLines::discountAmount() const
{
    return subtotal() * InvoiceNumberInput::readPercent(m_discountText) / 100;
}

double InvoiceFormLines::total() const
{
    return subtotal() + taxAmount() - discountAmount();
}
