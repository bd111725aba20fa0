// The authentication pages: their three layouts by width, the navigation of their buttons, the
// six code boxes of the two-step page and the password fields' show/hide toggle.

#include "core/app_router.h"
#include "core/app_routes.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/forget_password/forget_password_form.h"
#include "ui/screens/forget_password/forget_password_screen.h"
#include "ui/screens/login/login_form.h"
#include "ui/screens/login/login_screen.h"
#include "ui/screens/register/register_form.h"
#include "ui/screens/register/register_screen.h"
#include "ui/screens/two_step/two_step_form.h"
#include "ui/screens/two_step/two_step_screen.h"
#include "ui/widgets/auth/auth_layout.h"
#include "ui/widgets/auth/code_box.h"
#include "ui/widgets/auth/code_boxes.h"
#include "ui/widgets/auth/password_field.h"
#include "ui/widgets/auth/social_sign_in_block.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

class AuthPages : public ScreenTest
{
protected:
    // The form of whichever layout the page shows now. It is null if that form is of another
    // class.
    template<class Form> Form *form(AuthPageFrame *page)
    {
        return qobject_cast<Form *>(page->currentLayout()->form());
    }

    // Opens `Screen` the way the menu does: pushed over a dashboard page.
    template<class Screen> Screen *openOverDashboard(const PageRouteInfo &route)
    {
        // Puts a dashboard child page under the auth page, so popping after a button click shows
        // where back leads.
        router().navigateToPath(QStringLiteral("/dashboard/charts-route"));
        router().push(route);
        // At 1440 wide the pages use the desktop layout.
        return open<Screen>({1440, 900});
    }

    QStringList rootNames() const
    {
        // Page names from the bottom of the router stack up.
        QStringList names;
        for (const AppRouter::Page &page : router().stack())
            names << page.name;
        return names;
    }

    // Makes the page's window the active one, so that the focus moves between its controls. The
    // window is not on a screen (offscreen tests), so it is activated directly rather than waited
    // for.
    void activate()
    {
        window()->activateWindow();
        QApplication::setActiveWindow(window());
        ASSERT_EQ(QApplication::activeWindow(), window());
    }

    static void type(QWidget *widget, const QString &text) { QTest::keyClicks(widget, text); }
    // Types each character into whichever control has the focus at that moment.
    static void typeInFocus(const QString &text)
    {
        // One key at a time, because a code box moves the focus after a digit. Sending the whole
        // text to one widget would put every digit into the same box.
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
};

struct WidthCase
{
    int width;
    ScreenType type;
    int formWidth; // 0: the window's width less the padding on both sides
};

class AuthLayouts : public AuthPages, public ::testing::WithParamInterface<WidthCase>
{
};

} // namespace

TEST_P(AuthLayouts, EveryPageTakesTheLayoutOfItsWidth)
{
    const WidthCase c = GetParam();
    // Each page is built fresh by its factory and hosted at the case's width.
    const std::function<AuthPageFrame *()> pages[]
        = {[] { return new LoginScreen; }, [] { return new RegisterScreen; },
           [] { return new ForgetPasswordScreen; },
           [] {
               return new TwoStepScreen;
           }};
    for (const auto &make : pages) {
        AuthPageFrame *page = make();
        host(page, {c.width, 900});
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_EQ(page->screenType(), c.type);
        ASSERT_NE(page->currentLayout(), nullptr);
        EXPECT_EQ(page->currentLayout()->screenType(), c.type);
        // For example, at 390 wide the form should be 390 − 2 × AuthLayout::kPadding. At 600 it is
        // a fixed 450.
        const int expected = c.formWidth > 0 ? c.formWidth : c.width - 2 * AuthLayout::kPadding;
        EXPECT_EQ(page->currentLayout()->form()->width(), expected);
    }
}

// The cases sit on both sides of each breakpoint. Below 600 is mobile, 600 to 999 is tablet, and
// 1000 and up is desktop.
INSTANTIATE_TEST_SUITE_P(Widths, AuthLayouts,
                         ::testing::Values(WidthCase {390, ScreenType::mobile, 0},
                                           WidthCase {599, ScreenType::mobile, 0},
                                           WidthCase {600, ScreenType::tablet, 450},
                                           WidthCase {999, ScreenType::tablet, 450},
                                           WidthCase {1000, ScreenType::desktop, 400},
                                           WidthCase {1440, ScreenType::desktop, 400}));

TEST_F(AuthPages, ResizingAcrossABreakpointRebuildsTheLayout)
{
    // 599 is one pixel under the tablet breakpoint. Resizing to 1000 crosses into desktop.
    auto *page = open<LoginScreen>({599, 900});
    EXPECT_EQ(page->currentLayout()->screenType(), ScreenType::mobile);
    resizeWindow({1000, 900});
    settle(50); // the new layout shows on the next pass of the event loop
    EXPECT_EQ(page->currentLayout()->screenType(), ScreenType::desktop);
    EXPECT_EQ(page->currentLayout()->form()->width(), 400);
}

TEST_F(AuthPages, ButtonsLeadWhereTheyShouldInPlaceOfThePage)
{
    struct Case
    {
        const char *name;
        std::function<AuthPageFrame *()> open;
        std::function<QPushButton *(AuthPageFrame *)> button;
        QString target;
    };
    // The page pushed under each auth page by openOverDashboard().
    const QString dashboardChild = ChartsRoute().pageName;
    // Each case opens a fresh page over the dashboard. It names the button by its text and expects
    // the route the page is replaced by.
    const Case cases[] = {
        {"Sign In", [this] { return openOverDashboard<LoginScreen>(LoginRoute()); },
         [this](AuthPageFrame *p) { return form<login::LoginForm>(p)->signInButton(); },
         DashboardRoute().pageName},
        {"Create an account", [this] { return openOverDashboard<LoginScreen>(LoginRoute()); },
         [this](AuthPageFrame *p) { return form<login::LoginForm>(p)->createAccountButton(); },
         RegisterRoute().pageName},
        {"Sign Up", [this] { return openOverDashboard<RegisterScreen>(RegisterRoute()); },
         [this](AuthPageFrame *p) { return form<registration::LoginForm>(p)->signUpButton(); },
         DashboardRoute().pageName},
        {"SignIn", [this] { return openOverDashboard<RegisterScreen>(RegisterRoute()); },
         [this](AuthPageFrame *p) { return form<registration::LoginForm>(p)->signInButton(); },
         LoginRoute().pageName},
        {"Forget Password",
         [this] { return openOverDashboard<ForgetPasswordScreen>(ForgetPasswordRoute()); },
         [this](AuthPageFrame *p) {
             return form<forget_password::LoginForm>(p)->forgetPasswordButton();
         },
         DashboardRoute().pageName},
        {"Back to Login",
         [this] { return openOverDashboard<ForgetPasswordScreen>(ForgetPasswordRoute()); },
         [this](AuthPageFrame *p) {
             return form<forget_password::LoginForm>(p)->backToLoginButton();
         },
         LoginRoute().pageName},
        {"Verify My Account", [this] { return openOverDashboard<TwoStepScreen>(TwoStepRoute()); },
         [this](AuthPageFrame *p) { return form<two_step::LoginForm>(p)->verifyButton(); },
         DashboardRoute().pageName},
        {"Resend", [this] { return openOverDashboard<TwoStepScreen>(TwoStepRoute()); },
         [this](AuthPageFrame *p) { return form<two_step::LoginForm>(p)->resendButton(); },
         LoginRoute().pageName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AuthPageFrame *page = c.open();
        QPushButton *button = c.button(page);
        ASSERT_NE(button, nullptr);
        // The case's name doubles as the button's expected label.
        EXPECT_EQ(button->text(), QString::fromLatin1(c.name));
        button->click();
        // The page gave way to the target; back leads to the dashboard page below.
        EXPECT_EQ(rootNames(), QStringList({DashboardRoute().pageName, c.target}));
        // Popping the target must uncover the dashboard child.
        ASSERT_TRUE(router().pop());
        EXPECT_EQ(router().currentName(), dashboardChild);
    }
}

TEST_F(AuthPages, DecorativeButtonsGoNowhere)
{
    auto *page = openOverDashboard<LoginScreen>(LoginRoute());
    const QStringList before = rootNames();
    auto *form = this->form<login::LoginForm>(page);
    form->forgotPasswordButton()->click();
    // The social sign-in buttons, whose labels start with "with ", should leave the stack as it
    // was, like the forgot-password button.
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->text().startsWith(QLatin1String("with ")))
            b->click();
    EXPECT_EQ(rootNames(), before);
}

TEST_F(AuthPages, RememberThisDeviceFollowsTheCheckBox)
{
    auto *page = open<LoginScreen>({1440, 900});
    auto *form = this->form<login::LoginForm>(page);
    EXPECT_FALSE(form->rememberThisDevice());
    form->rememberBox()->click();
    EXPECT_TRUE(form->rememberThisDevice());
    form->rememberBox()->click();
    EXPECT_FALSE(form->rememberThisDevice());
}

TEST_F(AuthPages, PasswordShowsAndHidesWithItsEye)
{
    auto *page = open<LoginScreen>({1440, 900});
    PasswordField *field = form<login::LoginForm>(page)->passwordField();
    type(field->lineEdit(), QStringLiteral("secret"));
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
    // A point 24 pixels in from the field's right edge, at half its height, where the eye toggle
    // is clicked.
    const QPoint eye(field->width() - 24, field->height() / 2);
    click(field, eye);
    EXPECT_TRUE(field->isRevealed());
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(field->text(), "secret");
    click(field, eye);
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
}

TEST_F(AuthPages, CodeBoxesTakeOneDigitEachAndMoveTheFocusOn)
{
    auto *page = open<TwoStepScreen>({1440, 900});
    activate();
    auto *form = this->form<two_step::LoginForm>(page);
    const QList<CodeBox *> &boxes = form->codeBoxes()->boxes();
    ASSERT_EQ(boxes.size(), 6);
    boxes[0]->setFocus();

    // The box starts empty and keeps the focus after refusing a letter.
    type(boxes[0], QStringLiteral("a"));
    EXPECT_EQ(boxes[0]->text(), "") << "letters are refused";
    EXPECT_EQ(QApplication::focusWidget(), boxes[0]);

    for (int i = 0; i < 6; ++i) {
        // Typing "1" to "6" into whichever box has the focus fills box i with i + 1 and passes the
        // focus on.
        typeInFocus(QString::number(i + 1));
        EXPECT_EQ(boxes[i]->text(), QString::number(i + 1));
    }
    EXPECT_EQ(QApplication::focusWidget(), form->verifyButton())
        << "the sixth digit moves the focus to the button";

    boxes[2]->setFocus();
    // Puts the cursor after the existing digit without selecting it, so the typed 9 cannot replace
    // it.
    boxes[2]->end(false);
    type(boxes[2], QStringLiteral("9"));
    EXPECT_EQ(boxes[2]->text(), "3") << "a second digit in a filled box is refused";
    EXPECT_EQ(QApplication::focusWidget(), boxes[2]);
}

TEST_F(AuthPages, BackspaceInAnEmptyCodeBoxMovesBack)
{
    auto *page = open<TwoStepScreen>({1440, 900});
    activate();
    const QList<CodeBox *> &boxes = form<two_step::LoginForm>(page)->codeBoxes()->boxes();
    boxes[0]->setFocus();
    typeInFocus(QStringLiteral("12"));
    // Two digits, from box 0, leave the focus on the third box, which is still empty.
    ASSERT_EQ(QApplication::focusWidget(), boxes[2]);

    QTest::keyClick(boxes[2], Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), boxes[1]) << "an empty box hands back";
    QTest::keyClick(boxes[1], Qt::Key_Backspace);
    EXPECT_EQ(boxes[1]->text(), "") << "a filled box deletes its digit first";
    EXPECT_EQ(QApplication::focusWidget(), boxes[1]);
    QTest::keyClick(boxes[1], Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), boxes[0]);
    // Two presses in the first box: the first clears its digit and the second has no box to move
    // to.
    QTest::keyClick(boxes[0], Qt::Key_Backspace);
    QTest::keyClick(boxes[0], Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), boxes[0]) << "the first box has none before it";
}

TEST_F(AuthPages, PastingASixDigitCodeFillsEveryBox)
{
    auto *page = open<TwoStepScreen>({1440, 900});
    activate();
    auto *form = this->form<two_step::LoginForm>(page);
    CodeBoxes *row = form->codeBoxes();

    struct Case
    {
        QString clipboard;
        QString code;
    };
    // Five digits, a letter and seven digits are each refused as a code. Surrounding and inner
    // spaces and a newline are stripped, leaving six digits.
    const Case cases[] = {{QStringLiteral("12345"), QString()},
                          {QStringLiteral("12a456"), QString()},
                          {QStringLiteral("1234567"), QString()},
                          {QStringLiteral(" 482 913\n"), QStringLiteral("482913")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clipboard.toStdString());
        for (CodeBox *box : row->boxes())
            box->clear();
        // The paste goes into the fourth box, yet an accepted code fills all six boxes.
        row->boxes()[3]->setFocus();
        QGuiApplication::clipboard()->setText(c.clipboard);
        QTest::keySequence(row->boxes()[3], QKeySequence::Paste);
        if (c.code.isEmpty()) {
            // Not a code: the box takes at most one digit of it, the others stay empty.
            EXPECT_LE(row->code().size(), 1);
            EXPECT_EQ(row->code(), row->boxes()[3]->text());
        } else {
            EXPECT_EQ(row->code(), c.code);
            EXPECT_EQ(QApplication::focusWidget(), form->verifyButton());
        }
    }
}

TEST_F(AuthPages, SocialButtonsShowTheirWholeTextsAtEveryWidth)
{
    for (const int width : {390, 600, 1440}) {
        for (const bool login : {true, false}) {
            // The cast gives the conditional's two branches one type.
            QWidget *screen = login ? static_cast<QWidget *>(open<LoginScreen>({width, 900}))
                                    : open<RegisterScreen>({width, 900});
            settle(50);
            auto *block = screen->findChild<SocialSignInBlock *>();
            ASSERT_NE(block, nullptr) << width;
            for (QPushButton *button : {block->googleButton(), block->facebookButton()}) {
                // Each button must be at least as wide as its size hint, so its text is not cut,
                // and must end inside the block.
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << button->text().toStdString() << " at " << width << (login ? " login" : "");
                EXPECT_LE(button->geometry().right(), block->width() - 1) << width;
            }
        }
    }
}
