// The mail page: unread rows in bold on the surface colour, the sidebar from a page 600 wide,
// the tag between sender and subject, controls that change nothing, and the toolbar that scrolls
// sideways with a bounce when the page is too narrow for it.

#include "model/email.h"
#include "tests/ui/screens/screen_test_support.h"
#include "tests/ui/test_support.h"
#include "ui/screens/email/email_list.h"
#include "ui/screens/email/email_list_item.h"
#include "ui/screens/email/email_screen.h"
#include "ui/screens/email/email_sidebar_widget.h"
#include "ui/screens/email/email_widget.h"
#include "ui/screens/email/top_action_bar.h"
#include "ui/shell/body_top_inset.h"
#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/single_page/solid_button.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <QToolButton>

namespace {

// Fixture that keeps the last opened screen in screen, because the inset test needs the outer
// screen as well as its inner widget.
class EmailPage : public ScreenTest
{
protected:
    // Opens a fresh screen at size, pumps events so that the layout settles, and returns the inner
    // email widget.
    EmailWidget *openEmail(QSize size)
    {
        screen = open<EmailScreen>(size);
        UiTest::pump(20);
        return screen->inside();
    }
    EmailScreen *screen = nullptr;
};

// Rows match the mock emails index by index. Unread rows use a bold emphasis font and the surface
// background; read rows use surfaceBright, checked under both themes.
TEST_F(EmailPage, UnreadRowsAreBoldOnTheSurfaceAndReadRowsAreNot)
{
    EmailWidget *email = openEmail({1440, 900});
    const QList<EmailListItem *> &items = email->list()->items();
    QList<int> bold;
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items.at(i)->email().sender, mockEmails().at(i).sender);
        if (items.at(i)->emphasisFont().bold())
            bold << i;
    }
    EXPECT_EQ(bold, QList<int>({0, 2, 4, 6, 9}));
    for (const bool dark : {false, true}) {
        install(dark);
        const auto &scheme = Theme::current().colorScheme;
        EXPECT_EQ(items.at(0)->background(), scheme.surface().toQColor());
        EXPECT_EQ(items.at(1)->background(), scheme.surfaceBright().toQColor());
    }
}

TEST_F(EmailPage, TheSidebarShowsFromAPage600Wide)
{
    struct Case
    {
        int width;
        bool sidebar;
    };
    // The cases bracket the 600 limit with 599 and 600, and add a phone width and a desktop width.
    const Case cases[] = {{390, false}, {599, false}, {600, true}, {700, true}, {1440, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        EmailWidget *email = openEmail({c.width, 900});
        EXPECT_EQ(email->sidebar() != nullptr, c.sidebar);
        if (email->sidebar()) {
            EXPECT_TRUE(email->sidebar()->isVisible());
            EXPECT_EQ(email->sidebar()->width(), EmailWidget::kSidebarWidth);
        }
        EXPECT_TRUE(email->toolbar()->isVisible());
        EXPECT_TRUE(email->list()->isVisible());
        const int listStart = email->list()->mapTo(window(), QPoint(0, 0)).x();
        // With the sidebar, the list starts one pixel past the sidebar's width; without it, the
        // list starts at the window's left edge.
        EXPECT_EQ(listStart, c.sidebar ? EmailWidget::kSidebarWidth + 1 : 0);
    }
}

// A 64-pixel bar lies over the page, and the toolbar and the sidebar (when present) must start at
// or below it at each window size.
TEST_F(EmailPage, SidebarAndToolbarStartBelowABarLyingOverThePage)
{
    for (const QSize window : {QSize(1440, 900), QSize(700, 900), QSize(390, 844)}) {
        SCOPED_TRACE(window.width());
        EmailWidget *email = openEmail(window);
        BodyTopInset inset;
        inset.setBody(screen);
        inset.setInset(64);
        inset.apply();
        UiTest::pump(20);
        EXPECT_GE(email->toolbar()->mapTo(screen, QPoint(0, 0)).y(), 64);
        if (email->sidebar())
            EXPECT_GE(email->sidebar()->mapTo(screen, QPoint(0, 0)).y(), 64);
        // Detaches the inset from the screen before the inset goes out of scope at the end of the
        // iteration.
        inset.setBody(nullptr);
    }
}

// For every row: a tag begins at the sender's right edge, the subject begins 16 past the tag (or
// past the sender when there is no tag), the subject is three times as wide as the sender, and at
// least 16 separates the subject from the time.
TEST_F(EmailPage, TheTagStandsBetweenSenderAndSubject)
{
    EmailWidget *email = openEmail({1440, 900});
    for (const EmailListItem *item : email->list()->items()) {
        SCOPED_TRACE(item->email().subject.toStdString());
        const QRectF sender = item->senderRect();
        const QRectF subject = item->subjectRect();
        if (item->email().label) {
            const QRectF tag = item->tagRect();
            EXPECT_DOUBLE_EQ(tag.left(), sender.right());
            EXPECT_DOUBLE_EQ(subject.left(), tag.right() + 16);
        } else {
            EXPECT_TRUE(item->tagRect().isNull());
            EXPECT_DOUBLE_EQ(subject.left(), sender.right() + 16);
        }
        EXPECT_NEAR(subject.width(), 3 * sender.width(), 0.01);
        EXPECT_LE(subject.right() + 16, item->timeRect().left() + 0.01);
    }
}

TEST_F(EmailPage, ComposeHasTheRaisedButtonsRadiusOfTheThemeInForce)
{
    EmailWidget *email = openEmail({1440, 900});
    SolidButton *compose = nullptr;
    // The Compose button is found by its text among the sidebar's solid buttons.
    for (SolidButton *button : email->sidebar()->findChildren<SolidButton *>()) {
        if (button->text() == QStringLiteral("Compose"))
            compose = button;
    }
    ASSERT_TRUE(compose);
    // Each case installs a new theme under the same button, which reads its radius from it.
    const std::pair<const char *, qreal> cases[] = {{"4", 4}, {"12", 12}, {"0", 0}};
    for (const auto &[setting, radius] : cases) {
        // The radius is given as a setting string, and install() builds a theme from the settings.
        settings.set(QStringLiteral("elevatedButtonBorderRadius"), QString::fromLatin1(setting));
        install();
        EXPECT_DOUBLE_EQ(compose->cornerRadius(), radius) << setting;
    }
}

// Clicking or pressing space on the check box, clicking the star and clicking More must leave the
// check box unchecked, the star icon as it was (matching the email's starred flag), and the same
// first item in place.
TEST_F(EmailPage, ChecksStarsAndMoreChangeNothing)
{
    EmailWidget *email = openEmail({1440, 900});
    EmailListItem *first = email->list()->items().first();
    const QIcon star = first->starButton()->icon();
    QTest::mouseClick(first->checkBox(), Qt::LeftButton);
    QTest::keyClick(first->checkBox(), Qt::Key_Space);
    first->starButton()->click();
    email->toolbar()->moreButton()->click();
    UiTest::pump(20);
    EXPECT_FALSE(first->checkBox()->isChecked());
    EXPECT_EQ(MaterialIcon::nameOf(first->starButton()->icon()), MaterialIcon::nameOf(star));
    EXPECT_EQ(MaterialIcon::nameOf(star), first->email().starred ? "star" : "star_border");
    // Comparing pointers shows the list was not rebuilt.
    EXPECT_EQ(email->list()->items().first(), first);
}

// The toolbar row keeps its fixed height. Its horizontal scroll bar has a range only at 300, while
// overshoot is allowed whenever the row can scroll at both widths.
TEST_F(EmailPage, TheToolbarScrollsSidewaysWithABounceWhenTooNarrow)
{
    struct Case
    {
        int width;
        bool scrolls;
    };
    const Case cases[] = {{300, true}, {1440, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        EmailWidget *email = openEmail({c.width, 900});
        QScrollArea *row = email->toolbar()->scrollArea();
        EXPECT_EQ(row->height(), TopActionBar::kRowHeight);
        EXPECT_EQ(row->horizontalScrollBar()->maximum() > 0, c.scrolls);
        // The scroller is attached to the scroll area's viewport, so its properties are read
        // there.
        const QVariant policy = QScroller::scroller(row->viewport())
                                    ->scrollerProperties()
                                    .scrollMetric(QScrollerProperties::HorizontalOvershootPolicy);
        EXPECT_EQ(policy.value<QScrollerProperties::OvershootPolicy>(),
                  QScrollerProperties::OvershootWhenScrollable);
    }
}

} // namespace
