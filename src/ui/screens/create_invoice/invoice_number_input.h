#pragma once

#include "ui/widgets/form/input_filter.h"

#include <QString>

// Reading the number fields of the invoice form. Every field yields a finite, non-negative
// number within its range whatever was typed or pasted: "nan", "inf", signs, exponents and
// numbers too long to hold read as the field's fallback.
namespace InvoiceNumberInput {
constexpr int kMaxQuantity = 999999;
constexpr double kMaxAmount = 999999999.99;

// A whole number from 0 to kMaxQuantity; 1 for anything else.
int readQuantity(const QString &text);
// A decimal number ("12", "12.5", ".5") from 0 to kMaxAmount; 0 for anything else.
double readAmount(const QString &text);
// A decimal number as readAmount, limited to 0..100.
double readPercent(const QString &text);
// An amount with exactly two decimals and no grouping ("1270.00").
QString formatAmount(double value);
} // namespace InvoiceNumberInput

// Keeps a field to a plain decimal number: digits, at most one point, at most `decimals`
// digits after it and `integerDigits` before it. An edit that breaks the form is refused.
class DecimalInputFilter : public InputFilter
{
public:
    DecimalInputFilter(int integerDigits, int decimals);
    TextEdit apply(const TextEdit &before, const TextEdit &after) const override;

private:
    int m_integerDigits;
    int m_decimals;
};
