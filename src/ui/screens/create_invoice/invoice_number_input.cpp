/*
 * Turns the invoice fields' texts into bounded numbers and checks edits as they are typed. The
 * readers share one rule: text that is not a plain digit form, or a value out of range, gives the
 * field's fallback instead of a partial value. DecimalInputFilter applies the same plain-decimal
 * pattern to each proposed text, then either accepts it or returns the text from before the edit.
 */
#include "ui/screens/create_invoice/invoice_number_input.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// Digits with an optional point and fraction, or a point and a fraction; nothing else.
bool isPlainDecimal(const QString &text)
{
    // Matches "12", "12.", "12.5" and ".5"; rejects an empty text, a lone ".", signs, exponents
    // and spaces.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return pattern.match(text).hasMatch();
}
} // namespace

namespace InvoiceNumberInput {

int readQuantity(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Six characters at most, so "1234567" reads as 1 instead of being cut short; "-5" and "+5"
    // fail the digit test.
    if (trimmed.isEmpty() || trimmed.size() > 6
        || !std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); }))
        return 1;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    return ok && value >= 0 && value <= kMaxQuantity ? value : 1;
}

double readAmount(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!isPlainDecimal(trimmed))
        return 0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // Text that matches the pattern can still be too large: "1000000000" exceeds kMaxAmount and
    // reads as 0.
    return ok && std::isfinite(value) && value >= 0 && value <= kMaxAmount ? value : 0;
}

double readPercent(const QString &text)
{
    // "150" reads as 150 and is clamped to 100; "abc" reads as 0.
    return std::clamp(readAmount(text), 0.0, 100.0);
}

QString formatAmount(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace InvoiceNumberInput

DecimalInputFilter::DecimalInputFilter(int integerDigits, int decimals)
    : m_integerDigits(integerDigits)
    , m_decimals(decimals)
{ }

TextEdit DecimalInputFilter::apply(const TextEdit &before, const TextEdit &after) const
{
    // Clearing the field is always allowed.
    if (after.text.isEmpty())
        return after;
    // A lone point is let through so that ".5" can be typed one key at a time.
    if (!isPlainDecimal(after.text) && after.text != QStringLiteral("."))
        return before;
    const qsizetype point = after.text.indexOf(QLatin1Char('.'));
    const qsizetype integerDigits = point < 0 ? after.text.size() : point;
    const qsizetype decimals = point < 0 ? 0 : after.text.size() - point - 1;
    // With no decimals allowed, any point is refused; for the (9, 2) filter, "1234567890" or
    // "1.234" returns the earlier text.
    if (integerDigits > m_integerDigits || decimals > m_decimals || (point >= 0 && m_decimals == 0))
        return before;
    return after;
}
