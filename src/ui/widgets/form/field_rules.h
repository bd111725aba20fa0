#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <functional>

// One check of a form field's text: the message to show when the text fails it, or an empty
// string when it passes.
using FieldRule = std::function<QString(const QString &text)>;

// The checks of one field, in order: the first that fails gives the field's message.
class FieldRules
{
public:
    FieldRules() = default;
    FieldRules(std::initializer_list<FieldRule> rules)
        : m_rules(rules)
    { }

    FieldRules &operator<<(FieldRule rule)
    {
        m_rules << std::move(rule);
        return *this;
    }
    bool isEmpty() const { return m_rules.isEmpty(); }
    // The message of the first failing rule, or an empty string when all pass.
    QString firstFailure(const QString &text) const;

private:
    QList<FieldRule> m_rules;
};

// The rules the forms are built from. Whole numbers are parsed without overflow: a text too
// long for a 64-bit number is not a valid number.
namespace Rules {
FieldRule required(const QString &message);
// Contains every one of `parts` (anywhere, in any order).
FieldRule containsAll(const QStringList &parts, const QString &message);
// A strict absolute URI: it parses, has a scheme and carries no fragment.
FieldRule absoluteUrl(const QString &message);
// A finite real number ("1e3", "-2.5").
FieldRule realNumber(const QString &message);
FieldRule matches(const QRegularExpression &pattern, const QString &message);
// Between `min` and `max` characters, inclusive.
FieldRule lengthBetween(int min, int max, const QString &message);
FieldRule wholeNumber(const QString &message);
// A whole number (texts that are none pass: pair with wholeNumber) in [min, max].
FieldRule wholeAtLeast(qint64 min, const QString &message);
FieldRule wholeAtMost(qint64 max, const QString &message);
FieldRule wholeBetween(qint64 min, qint64 max, const QString &message);

// "not empty, contains '@' and '.'", the e-mail rule of the registration forms.
FieldRules email(const QString &message);
} // namespace Rules
