/*
 * Builds form-field checks as closures that return an error message or an empty string, and runs a
 * list of them in order until the first message appears. Whole-number rules share one parser that
 * trims the text and reads it in base 10; a text that overflows 64 bits fails to parse. The range
 * rules leave unparseable text to `wholeNumber`.
 */
#include "ui/widgets/form/field_rules.h"

#include <QUrl>
#include <cmath>
#include <optional>

QString FieldRules::firstFailure(const QString &text) const
{
    // An empty list has no rule to fail, so any text passes.
    for (const FieldRule &rule : m_rules) {
        const QString message = rule(text);
        if (!message.isEmpty())
            return message;
    }
    return {};
}

namespace Rules {

namespace {
std::optional<qint64> parseWhole(const QString &text)
{
    bool ok = false;
    // toLongLong fails on overflow, so "9223372036854775808" gives nullopt rather than a wrapped
    // value.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

FieldRule wholeWhere(std::function<bool(qint64)> accept, const QString &message)
{
    return [accept = std::move(accept), message](const QString &text) {
        const auto value = parseWhole(text);
        // An unparseable text passes here on purpose, so "abc" gets the `wholeNumber` message
        // instead of a range message.
        return !value || accept(*value) ? QString() : message;
    };
}
} // namespace

FieldRule required(const QString &message)
{
    return [message](const QString &text) {
        // Only the empty string fails; a text of spaces passes.
        return text.isEmpty() ? message : QString();
    };
}

FieldRule containsAll(const QStringList &parts, const QString &message)
{
    return [parts, message](const QString &text) {
        // An empty `parts` list passes every text.
        for (const QString &part : parts) {
            if (!text.contains(part))
                return message;
        }
        return QString();
    };
}

FieldRule absoluteUrl(const QString &message)
{
    return [message](const QString &text) {
        const QUrl url(text, QUrl::StrictMode);
        const bool absolute = url.isValid() && !url.scheme().isEmpty() && !url.hasFragment();
        return absolute ? QString() : message;
    };
}

FieldRule realNumber(const QString &message)
{
    return [message](const QString &text) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok && std::isfinite(value) ? QString() : message;
    };
}

FieldRule matches(const QRegularExpression &pattern, const QString &message)
{
    return [pattern, message](const QString &text) {
        return pattern.match(text).hasMatch() ? QString() : message;
    };
}

FieldRule lengthBetween(int min, int max, const QString &message)
{
    return [min, max, message](const QString &text) {
        return text.size() >= min && text.size() <= max ? QString() : message;
    };
}

FieldRule wholeNumber(const QString &message)
{
    return [message](const QString &text) {
        return parseWhole(text) ? QString() : message;
    };
}

FieldRule wholeAtLeast(qint64 min, const QString &message)
{
    return wholeWhere([min](qint64 v) { return v >= min; }, message);
}

FieldRule wholeAtMost(qint64 max, const QString &message)
{
    return wholeWhere([max](qint64 v) { return v <= max; }, message);
}

FieldRule wholeBetween(qint64 min, qint64 max, const QString &message)
{
    return wholeWhere([min, max](qint64 v) { return v >= min && v <= max; }, message);
}

FieldRules email(const QString &message)
{
    // Both rules carry the same message, so an empty text and a text without "@" or "." read
    // alike.
    return {required(message), containsAll({QStringLiteral("@"), QStringLiteral(".")}, message)};
}

} // namespace Rules
