/*
 * Fills a showcase card with a FieldListForm of five fields. The first is required text of 5 to 10
 * characters. Then come three whole-number fields: at least 6, at most 6, and 6 to 100. Last is a
 * required hexadecimal colour. Each number field combines a required rule, a whole-number rule and
 * its own bound rule through wholeRules.
 */
#include "ui/screens/validation_form/input_range_validation_widget.h"

#include "ui/widgets/form/field_list_form.h"

using namespace Rules;

namespace {
// Whole-number fields: empty, not a whole number (also one too long to hold), out of range.
FieldRules wholeRules(FieldRule range)
{
    return {required(QStringLiteral("Please enter a value")),
            wholeNumber(QStringLiteral("Please enter a valid number")), std::move(range)};
}

QList<FieldSetup> specs()
{
    // The number fields set digitsOnly with a digits keyboard hint and still carry a whole-number
    // rule. The colour pattern needs # followed by exactly 6 or exactly 3 hex digits in either
    // case: #1a2B3c and #fff pass, #ffff fails.
    return {
        {.label = QStringLiteral("Range Length"),
         .hint = QStringLiteral("Text Between 5 - 10 chars length"),
         .rules = {required(QStringLiteral("This field is required")),
                   lengthBetween(5, 10, QStringLiteral("Must be between 5 and 10 characters"))}},
        {.label = QStringLiteral("Min Value"),
         .hint = QStringLiteral("Min value is 6"),
         .keyboard = Qt::ImhDigitsOnly,
         .digitsOnly = true,
         .rules = wholeRules(wholeAtLeast(6, QStringLiteral("Value must be at least 6")))},
        {.label = QStringLiteral("Max Value"),
         .hint = QStringLiteral("Max value is 6"),
         .keyboard = Qt::ImhDigitsOnly,
         .digitsOnly = true,
         .rules = wholeRules(wholeAtMost(6, QStringLiteral("Value must be at most 6")))},
        {.label = QStringLiteral("Range Value"),
         .hint = QStringLiteral("Number between 6 - 100"),
         .keyboard = Qt::ImhDigitsOnly,
         .digitsOnly = true,
         .rules
         = wholeRules(wholeBetween(6, 100, QStringLiteral("Value must be between 6 and 100")))},
        {.label = QStringLiteral("Regular Exp"),
         .hint = QStringLiteral("Hex. Color"),
         .rules = {required(QStringLiteral("Please enter a hex color")),
                   matches(QRegularExpression(QStringLiteral("^#([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})$")),
                           QStringLiteral("Invalid hex color format"))}},
    };
}
} // namespace

InputRangeValidationWidget::InputRangeValidationWidget(QWidget *parent)
    : ShowcaseCard(QStringLiteral("Input Range Validation"), parent)
    , m_form(new FieldListForm(specs(), 16, this))
{
    addWidget(m_form);
}
