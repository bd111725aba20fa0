// The validation page: every field's rules and messages at their edges, the submit outcomes of
// the registration form, the two cards' "Submit", and the arrangement by screen type.

#include "tests/ui/screens/form_screen_support.h"
#include "ui/screens/validation_form/input_range_validation_widget.h"
#include "ui/screens/validation_form/input_type_validation_widget.h"
#include "ui/screens/validation_form/validation_form_screen.h"
#include "ui/screens/validation_form/validation_form_widget.h"
#include "ui/widgets/form/field_list_form.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/responsive/row_or_column.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// One parameterized case: the field's label, the text typed into it, and the error text expected
// after validate().
struct FieldCase
{
    const char *label;
    QString input; // typed, so filters apply
    QString message; // empty: valid
};

class ValidationFields : public FormScreenTest, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(ValidationFields, GiveTheirMessageOnSubmit)
{
    const FieldCase &c = GetParam();
    auto *screen = open<ValidationFormScreen>(QSize(1300, 900));
    LabeledTextField *field = fieldIn(screen, QString::fromUtf8(c.label));
    // Stops the case when the label matches no field, before the field is used.
    ASSERT_TRUE(field);
    type(field, c.input);
    // Validating just this field, rather than submitting, checks its message apart from the other
    // fields on the page.
    field->validate();
    EXPECT_EQ(field->errorText(), c.message) << c.label << " with " << c.input.toStdString();
}

// Thirty digits pass the digit-only filter, yet Min Value and Range Value are expected to reject
// them with "Please enter a valid number".
const QString kDigits30(30, QLatin1Char('7'));

// Cases sit on the edges: Range Length passes at 5 and 10 characters and fails at 4 and 11, Min
// Value fails at 5 and passes at 6, Max Value passes at 6 and fails at 7, Range Value passes at
// 100 and fails at 101 and 5. Digit filters shape some inputs, so "9a0" reaches Zip as "90" and is
// valid, while "abc" leaves Mobile No empty and gives its required message.
INSTANTIATE_TEST_SUITE_P(
    ValidationPage, ValidationFields,
    ::testing::Values(
        FieldCase {"Full Name", QString(), QStringLiteral("Please enter your full name")},
        FieldCase {"Username", QString(), QStringLiteral("Please enter a username")},
        FieldCase {"Email ID", QStringLiteral("a@b"), QStringLiteral("Please enter a valid email")},
        FieldCase {"Email ID", QStringLiteral(".x@y"), QString()},
        FieldCase {"Mobile No", QStringLiteral("abc"),
                   QStringLiteral("Please enter your mobile number")},
        FieldCase {"Zip", QStringLiteral("9a0"), QString()},
        FieldCase {"Required", QString(), QStringLiteral("This field is required")},
        FieldCase {"Email", QStringLiteral("ab.c"), QStringLiteral("Please enter a valid email")},
        FieldCase {"Url", QString(), QStringLiteral("Please enter a valid URL")},
        FieldCase {"Url", QStringLiteral("example.com/page"),
                   QStringLiteral("Please enter a valid URL")},
        FieldCase {"Url", QStringLiteral("http://example.com:xx"),
                   QStringLiteral("Please enter a valid URL")},
        FieldCase {"Url", QStringLiteral("mailto:me@example.com"), QString()},
        FieldCase {"Digits", QStringLiteral("abc"), QStringLiteral("Please enter digits")},
        FieldCase {"Number", QString(), QStringLiteral("Please enter a number")},
        FieldCase {"Number", QStringLiteral("1e3"), QString()},
        FieldCase {"Number", QStringLiteral("-2.5"), QString()},
        FieldCase {"Number", QStringLiteral("two"), QStringLiteral("Please enter a valid number")},
        FieldCase {"Alphanumeric", QString(),
                   QStringLiteral("Please enter alphanumeric characters")},
        FieldCase {"Alphanumeric", QStringLiteral("ab c"),
                   QStringLiteral("Only alphanumeric characters are allowed")},
        FieldCase {"Range Length", QString(), QStringLiteral("This field is required")},
        FieldCase {"Range Length", QStringLiteral("abcd"),
                   QStringLiteral("Must be between 5 and 10 characters")},
        FieldCase {"Range Length", QStringLiteral("abcde"), QString()},
        FieldCase {"Range Length", QStringLiteral("abcdefghij"), QString()},
        FieldCase {"Range Length", QStringLiteral("abcdefghijk"),
                   QStringLiteral("Must be between 5 and 10 characters")},
        FieldCase {"Min Value", QString(), QStringLiteral("Please enter a value")},
        FieldCase {"Min Value", QStringLiteral("5"), QStringLiteral("Value must be at least 6")},
        FieldCase {"Min Value", QStringLiteral("6"), QString()},
        FieldCase {"Min Value", kDigits30, QStringLiteral("Please enter a valid number")},
        FieldCase {"Max Value", QStringLiteral("6"), QString()},
        FieldCase {"Max Value", QStringLiteral("7"), QStringLiteral("Value must be at most 6")},
        FieldCase {"Range Value", QStringLiteral("100"), QString()},
        FieldCase {"Range Value", QStringLiteral("101"),
                   QStringLiteral("Value must be between 6 and 100")},
        FieldCase {"Range Value", QStringLiteral("5"),
                   QStringLiteral("Value must be between 6 and 100")},
        FieldCase {"Range Value", kDigits30, QStringLiteral("Please enter a valid number")},
        FieldCase {"Regular Exp", QString(), QStringLiteral("Please enter a hex color")},
        FieldCase {"Regular Exp", QStringLiteral("#a1B"), QString()},
        FieldCase {"Regular Exp", QStringLiteral("#A1b2C3"), QString()},
        FieldCase {"Regular Exp", QStringLiteral("a1b2c3"),
                   QStringLiteral("Invalid hex color format")},
        FieldCase {"Regular Exp", QStringLiteral("#abcd"),
                   QStringLiteral("Invalid hex color format")},
        FieldCase {"Regular Exp", QStringLiteral("#ggg"),
                   QStringLiteral("Invalid hex color format")}));

class ValidationPage : public FormScreenTest
{
protected:
    // Fills the five registration text fields and picks "Texas" in the LabeledDropdown that
    // findChild returns. The terms box is left unchecked, so the submit test can see the terms
    // message on its own.
    void fillRegistration(ValidationFormScreen *screen)
    {
        type(fieldIn(screen, QStringLiteral("Full Name")), QStringLiteral("Ada Lovelace"));
        type(fieldIn(screen, QStringLiteral("Username")), QStringLiteral("ada"));
        type(fieldIn(screen, QStringLiteral("Email ID")), QStringLiteral("ada@example.com"));
        type(fieldIn(screen, QStringLiteral("Mobile No")), QStringLiteral("5550100"));
        type(fieldIn(screen, QStringLiteral("Zip")), QStringLiteral("90210"));
        screen->findChild<LabeledDropdown *>()->select(QStringLiteral("Texas"));
    }
};

TEST_F(ValidationPage, DigitOnlyFieldsCannotReceiveLetters)
{
    auto *screen = open<ValidationFormScreen>(QSize(1300, 900));
    // Each of these six fields filters what is typed. "1a-2 b3" keeps only its digits, "123", so
    // letters, the minus sign and the space are all dropped.
    for (const char *label :
         {"Mobile No", "Zip", "Digits", "Min Value", "Max Value", "Range Value"}) {
        LabeledTextField *field = fieldIn(screen, QString::fromUtf8(label));
        type(field, QStringLiteral("1a-2 b3"));
        EXPECT_EQ(field->text(), QStringLiteral("123")) << label;
    }
}

TEST_F(ValidationPage, SubmitReportsByTheTermsOnceEveryFieldPasses)
{
    auto *screen = open<ValidationFormScreen>(QSize(1300, 900));
    ValidationFormWidget *form = screen->form();
    form->submitButton()->click();
    // An empty submit leaves six invalid fields and shows no snack, so failing fields stop the
    // submit before any terms message.
    EXPECT_EQ(form->form()->invalidFields().size(), 6);
    EXPECT_EQ(snack(), QString());

    fillRegistration(screen);
    form->submitButton()->click();
    EXPECT_TRUE(form->form()->invalidFields().isEmpty());
    // Once every field passes, the terms box is the only thing left, and the snack names it.
    EXPECT_EQ(snack(), QStringLiteral("You must agree to the terms and conditions"));
    // Clearing the snack lets the next snack() read the message from the next submit rather than
    // this one.
    dismissSnack();

    form->terms()->setChecked(true);
    form->submitButton()->click();
    EXPECT_EQ(snack(), QStringLiteral("Form submitted successfully!"));
    // A successful submit leaves the typed values in place; the form is not cleared.
    EXPECT_EQ(fieldIn(screen, QStringLiteral("Full Name"))->text(), QStringLiteral("Ada Lovelace"));
}

TEST_F(ValidationPage, TheCardsReportSuccessOnlyWhenAllTheirFieldsPass)
{
    auto *screen = open<ValidationFormScreen>(QSize(1300, 900));
    FieldListForm *ranges = screen->inputRanges()->form();
    // The empty card fails, returns false and shows no snack.
    EXPECT_FALSE(ranges->submit());
    EXPECT_EQ(snack(), QString());
    // The values sit at passing edges: "hello" is exactly 5 characters, 6 is both the minimum of
    // Min Value and the maximum of Max Value, and "#fff" is the three-digit hex form.
    type(fieldIn(screen, QStringLiteral("Range Length")), QStringLiteral("hello"));
    type(fieldIn(screen, QStringLiteral("Min Value")), QStringLiteral("6"));
    type(fieldIn(screen, QStringLiteral("Max Value")), QStringLiteral("6"));
    type(fieldIn(screen, QStringLiteral("Range Value")), QStringLiteral("50"));
    type(fieldIn(screen, QStringLiteral("Regular Exp")), QStringLiteral("#fff"));
    EXPECT_TRUE(ranges->submit());
    EXPECT_EQ(snack(), QStringLiteral("Form submitted successfully!"));
}

TEST_F(ValidationPage, PairsStackOnlyOnMobile)
{
    // At 800 wide every pair must lie as a row.
    auto *screen = open<ValidationFormScreen>(QSize(800, 900)); // tablet
    auto pairs = screen->findChildren<RowOrColumn *>();
    ASSERT_FALSE(pairs.isEmpty());
    for (RowOrColumn *pair : pairs)
        EXPECT_TRUE(pair->isRow());
    // The list gathered before the resize is reused, so the same RowOrColumn objects are expected
    // to switch to columns at 390 wide.
    resizeWindow(QSize(390, 844));
    for (RowOrColumn *pair : pairs)
        EXPECT_FALSE(pair->isRow());
}

} // namespace
