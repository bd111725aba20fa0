// Cards to assistive technology: a grouping named by its title, the title a heading, for every
// kind of card built on HeaderCard; a title made of other widgets is no heading.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/auth/auth_form_card.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/header_card.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Adds nothing of its own: TEST_F gives each test the setup and teardown of MaterialStyleTest.
class HeaderCardAccessibleTest : public MaterialStyleTest
{
};

// Every kind of card must report the Grouping role and take the name of its title; the heading
// checks run only when the card has a title widget.
TEST_F(HeaderCardAccessibleTest, CardIsAGroupNamedByItsTitleWhichIsAHeading)
{
    struct Case
    {
        const char *what;
        // Returns a new card that the loop takes over in a unique_ptr, so each case starts from a
        // fresh card and none outlives its iteration.
        std::function<HeaderCard *()> make;
        QString name; // of the card and of its heading; empty: no heading
    };
    const Case cases[] = {
        {"plain title",
         [] {
             auto *card = new HeaderCard;
             card->setTitle(QStringLiteral("Revenue"));
             return card;
         },
         QStringLiteral("Revenue")},
        {"rich text title",
         [] {
             auto *card = new HeaderCard;
             // The markup must not reach assistive technology: "<b>Sales</b> report" is expected
             // to be named "Sales report".
             card->setTitle(QStringLiteral("<b>Sales</b> report"));
             return card;
         },
         QStringLiteral("Sales report")},
        {"card of its own kind",
         [] {
             // The lambda returns it as a HeaderCard pointer, so AuthFormCard must derive from
             // HeaderCard and is held to the same rules.
             auto *card = new AuthFormCard;
             card->setTitleWidget(
                 new ThemedLabel(QStringLiteral("Orders"), quillary::TextStyleRole::titleLarge));
             return card;
         },
         QStringLiteral("Orders")},
        {"title of buttons",
         [] {
             auto *card = new HeaderCard;
             // A container holding only a push button has no text of its own, so the card is
             // expected to have an empty name and the container must not be a heading.
             auto *buttons = new QWidget;
             auto *row = new QHBoxLayout(buttons);
             row->addWidget(new QPushButton(QStringLiteral("Print")));
             card->setTitleWidget(buttons);
             return card;
         },
         QString()},
        {"no title",
         [] {
             auto *card = new HeaderCard;
             card->setSubtitle(QStringLiteral("Only a subtitle"));
             return card;
         },
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<HeaderCard> card(c.make());
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(card.get());
        ASSERT_TRUE(group);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), c.name);
        QWidget *title = card->titleWidget();
        // A card with only a subtitle may have no title widget; then only the grouping and its
        // empty name are checked.
        if (!title)
            continue;
        QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(title);
        ASSERT_TRUE(heading);
        // Compares two booleans, so a title with text must be a Heading and a title of other
        // widgets must not be one.
        EXPECT_EQ(heading->role() == QAccessible::Heading, !c.name.isEmpty());
        if (!c.name.isEmpty())
            EXPECT_EQ(heading->text(QAccessible::Name), c.name);
    }
}

TEST_F(HeaderCardAccessibleTest, HeadingFollowsANewTitleText)
{
    HeaderCard card;
    card.setTitle(QStringLiteral("Before"));
    // setTitle is expected to put a QLabel in the title place; the assertion stops the test before
    // the cast result is used if it did not.
    auto *label = qobject_cast<QLabel *>(card.titleWidget());
    ASSERT_TRUE(label);
    // The text is changed on the label itself, not through setTitle, so both names below pass only
    // if they are read from the label when asked rather than stored when the title was set.
    label->setText(QStringLiteral("After"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
              QStringLiteral("After"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&card)->text(QAccessible::Name),
              QStringLiteral("After"));
}

} // namespace
