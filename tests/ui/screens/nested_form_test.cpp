// Nested forms: user rows added and removed (never the last), their rules and the submit
// report; phone fields likewise, and the submitted summary.

#include "tests/ui/screens/form_screen_support.h"
#include "ui/screens/nested_form/nested_field_form_widget.h"
#include "ui/screens/nested_form/nested_form_screen.h"
#include "ui/screens/nested_form/nested_form_widget.h"
#include "ui/screens/nested_form/user_row.h"
#include "ui/widgets/form/labeled_text_area.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

class NestedForms : public FormScreenTest
{
protected:
    void SetUp() override
    {
        FormScreenTest::SetUp();
        // The 1300-pixel width is what TheFieldsShareALineOnlyOnDesktop relies on for a row's
        // fields to sit on one line. That test later narrows the window to 800 to see them stack.
        screen = open<NestedFormScreen>(QSize(1300, 900));
        users = screen->users();
        contact = screen->contact();
    }

    static void fillRow(UserRow *row, const QString &first)
    {
        type(row->firstName(), first);
        type(row->lastName(), QStringLiteral("Doe"));
        type(row->email(), first + QStringLiteral("@example.com"));
    }

    // These are set in SetUp for every test and stay null before it; the tests reach rows, phones
    // and buttons only through them.
    NestedFormScreen *screen = nullptr;
    NestedFormWidget *users = nullptr;
    NestedFieldFormWidget *contact = nullptr;
};

TEST_F(NestedForms, TheOnlyRowCannotBeRemovedAndHasNoRemoveIcon)
{
    // The screen starts with a single user row. That row has no remove button at all, and
    // removeRow refuses it: it returns false and the count stays at 1.
    ASSERT_EQ(users->rows().size(), 1);
    EXPECT_EQ(users->rows().first()->removeButton(), nullptr);
    EXPECT_FALSE(users->removeRow(users->rows().first()));
    EXPECT_EQ(users->rows().size(), 1);
}

TEST_F(NestedForms, RemovingTheMiddleRowKeepsTheOthersWithTheirTexts)
{
    // Two clicks take the form from one row to three, so there is a middle row to remove.
    users->addButton()->click();
    users->addButton()->click();
    ASSERT_EQ(users->rows().size(), 3);
    fillRow(users->rows().at(0), QStringLiteral("ann"));
    fillRow(users->rows().at(1), QStringLiteral("bob"));
    fillRow(users->rows().at(2), QStringLiteral("cid"));
    // A QPointer turns null once the widget it tracks is destroyed. Watching the middle row's
    // first-name field shows whether removal deletes the row's widgets rather than only hiding
    // them.
    QPointer<LabeledTextField> removed(users->rows().at(1)->firstName());
    users->rows().at(1)->removeButton()->click();
    // Delivering the pending DeferredDelete events runs any deleteLater deletion now, so the null
    // check does not wait on the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(removed.isNull()) << "a removed row's fields are released";
    ASSERT_EQ(users->rows().size(), 2);
    // The remaining rows keep both their order and their texts: "ann" first, then "cid".
    EXPECT_EQ(users->rows().at(0)->firstName()->text(), QStringLiteral("ann"));
    EXPECT_EQ(users->rows().at(1)->firstName()->text(), QStringLiteral("cid"));
}

TEST_F(NestedForms, SubmitChecksEveryRowAndCountsTheUsers)
{
    // There are now two rows: the first is fully filled, and the second has only the malformed
    // email "nobody".
    users->addButton()->click();
    fillRow(users->rows().at(0), QStringLiteral("ann"));
    type(users->rows().at(1)->email(), QStringLiteral("nobody"));
    // One bad row blocks the whole submit. Its empty first name reads "Required", its email reads
    // "Invalid email", and no snack bar appears.
    users->submitButton()->click();
    EXPECT_EQ(users->rows().at(1)->firstName()->errorText(), QStringLiteral("Required"));
    EXPECT_EQ(users->rows().at(1)->email()->errorText(), QStringLiteral("Invalid email"));
    EXPECT_EQ(snack(), QString());
    fillRow(users->rows().at(1), QStringLiteral("bob"));
    users->submitButton()->click();
    // Once both rows pass, the message counts the rows: two rows give "2 users".
    EXPECT_EQ(snack(), QStringLiteral("Form submitted: 2 users"));
}

TEST_F(NestedForms, TheFieldsShareALineOnlyOnDesktop)
{
    UserRow *row = users->rows().first();
    EXPECT_EQ(row->firstName()->y(), row->email()->y());
    resizeWindow(QSize(800, 900));
    settle(50);
    // After the narrowing, the email field's top lies below the first name's, so the row's fields
    // are stacked.
    EXPECT_LT(row->firstName()->y(), row->email()->y());
}

TEST_F(NestedForms, PhoneFieldsAreAddedAndRemovedButNeverTheLast)
{
    // The contact form starts with two phone fields and addPhone makes three. Two removals leave
    // one, and a third removal returns false, so at least one phone field always stays.
    ASSERT_EQ(contact->phones().size(), 2);
    contact->addPhone();
    EXPECT_EQ(contact->phones().size(), 3);
    EXPECT_TRUE(contact->removePhone(contact->phones().at(0)));
    EXPECT_TRUE(contact->removePhone(contact->phones().at(0)));
    EXPECT_FALSE(contact->removePhone(contact->phones().at(0)));
    EXPECT_EQ(contact->phones().size(), 1);
}

TEST_F(NestedForms, ThePhoneFormSubmitsItsSummary)
{
    // Submitting the empty form gives the name, the second phone field and the message each their
    // own error text, and shows no snack bar.
    contact->submitButton()->click();
    EXPECT_EQ(contact->name()->errorText(), QStringLiteral("Please enter your name"));
    EXPECT_EQ(contact->phones().at(1)->errorText(), QStringLiteral("Please enter a phone number"));
    EXPECT_EQ(contact->message()->errorText(), QStringLiteral("Please enter a message"));
    EXPECT_EQ(snack(), QString());

    type(contact->name(), QStringLiteral("Ada"));
    type(contact->email(), QStringLiteral("ada@example.com"));
    // The phone text "12a3" comes back as 123 in the summary, so the letter is dropped.
    type(contact->phones().at(0), QStringLiteral("12a3"));
    type(contact->phones().at(1), QStringLiteral("456"));
    contact->setGender(QStringLiteral("Female"));
    // The message is set directly on its editor rather than typed. It is required for the submit
    // to go through, yet the summary leaves it out.
    contact->message()->setText(QStringLiteral("Hello"));
    contact->submitButton()->click();
    EXPECT_EQ(snack(),
              QStringLiteral("Submitted: Name: Ada, Email: ada@example.com, Phones: "
                             "[123, 456], Gender: Female"));
}

} // namespace
