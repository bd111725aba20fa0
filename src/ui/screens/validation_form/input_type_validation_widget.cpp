/*
 * Fills a showcase card with a FieldListForm of six fields. Each field pairs a keyboard hint with
 * rules for one kind of input: required text, email, absolute URL, digits, real number, and
 * letters or digits.
 */
#include "ui/screens/validation_form/input_type_validation_widget.h"

#include "ui/widgets/form/field_list_form.h"

using namespace Rules;

namespace {
QList<FieldSetup> specs()
{
    // The message used by the Number field's realNumber rule.
    const QString valid = QStringLiteral("Please enter a valid number");
    // Email takes the whole rule list returned by Rules::email, with no separate required rule.
    // Digits has only a required rule besides digitsOnly. The alphanumeric pattern is anchored at
    // both ends, so a value containing a space fails.
    return {
        {.label = QStringLiteral("Required"),
         .hint = QStringLiteral("Message"),
         .rules = {required(QStringLiteral("This field is required"))}},
        {.label = QStringLiteral("Email"),
         .hint = QStringLiteral("Enter an email"),
         .keyboard = Qt::ImhEmailCharactersOnly,
         .rules = Rules::email(QStringLiteral("Please enter a valid email"))},
        {.label = QStringLiteral("Url"),
         .hint = QStringLiteral("URL"),
         .keyboard = Qt::ImhUrlCharactersOnly,
         .rules = {required(QStringLiteral("Please enter a valid URL")),
                   absoluteUrl(QStringLiteral("Please enter a valid URL"))}},
        {.label = QStringLiteral("Digits"),
         .hint = QStringLiteral("Enter digits"),
         .keyboard = Qt::ImhDigitsOnly,
         .digitsOnly = true,
         .rules = {required(QStringLiteral("Please enter digits"))}},
        {.label = QStringLiteral("Number"),
         .hint = QStringLiteral("Enter numbers"),
         .keyboard = Qt::ImhFormattedNumbersOnly,
         .rules = {required(QStringLiteral("Please enter a number")), realNumber(valid)}},
        {.label = QStringLiteral("Alphanumeric"),
         .hint = QStringLiteral("Enter alphanumeric"),
         .rules = {required(QStringLiteral("Please enter alphanumeric characters")),
                   matches(QRegularExpression(QStringLiteral("^[a-zA-Z0-9]+$")),
                           QStringLiteral("Only alphanumeric characters are allowed"))}},
    };
}
} // namespace

InputTypeValidationWidget::InputTypeValidationWidget(QWidget *parent)
    : ShowcaseCard(QStringLiteral("Input Type Validation"), parent)
    , m_form(new FieldListForm(specs(), 16, this))
{
    addWidget(m_form);
}
