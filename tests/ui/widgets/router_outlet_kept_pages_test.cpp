// Routed pages that leave an outlet's stack are kept, hidden, for a later visit: shown again as
// they were left, up to the outlet's limit (older ones destroyed), following the theme installed
// and the outlet's size changed while they were hidden, and out of palette changes meanwhile;
// windows opened meanwhile take the installed palette.

#include "tests/ui/style/theme_fixture.h"
#include "ui/style/theme.h"
#include "ui/widgets/router_outlet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A page with a text field, named after its route.
QWidget *makePage(const QString &name)
{
    // Built with no parent; the outlet calls this for each route name it needs a page for.
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    auto *field = new QLineEdit(page);
    // Named so that findChild can reach the field on a page that comes back.
    field->setObjectName(QStringLiteral("field"));
    layout->addWidget(field);
    return page;
}

QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

class RouterOutletKeptPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A zero transition lets each page switch finish within one event pass; TearDown puts back
        // 220 ms.
        RouterOutlet::setTransitionMs(0);
        // Every test starts and ends on the light theme with no transition.
        Theme::setCurrent(settings.light(), Theme::Transition::None);
        outlet = std::make_unique<RouterOutlet>(makePage);
        outlet->resize(300, 200);
        outlet->show();
        // Every test begins with "first" as the shown routed page.
        open("first");
    }
    void TearDown() override
    {
        outlet.reset();
        // Pages passed to deleteLater are destroyed here, before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Theme::setCurrent(settings.light(), Theme::Transition::None);
        RouterOutlet::setTransitionMs(220);
    }

    // Shows `name` as the only routed page.
    QWidget *open(const QString &name)
    {
        // Replaces the whole routed stack with this one page.
        outlet->setPages({name}, AppRouter::Transition::Forward);
        QCoreApplication::processEvents();
        // Pages dropped beyond the limit are destroyed now, so a QPointer to one reads null right
        // away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return outlet->currentPage();
    }

    ThemeFixture settings;
    std::unique_ptr<RouterOutlet> outlet;
};

TEST_F(RouterOutletKeptPages, APageLeftComesBackAsItWasLeftWithinTheLimit)
{
    struct Case
    {
        int limit;
        bool kept; // whether "first" is still kept after three other pages
    };
    // Opening second, third and fourth keeps first, then first and second, then first, second and
    // third: a limit of 3 still holds first, a limit of 2 drops it as the oldest.
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {5, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        // Clears pages kept by SetUp or by the previous case, so each limit starts from nothing
        // kept.
        outlet->dropKeptPages();
        outlet->setKeptPageLimit(c.limit);
        QPointer<QWidget> first = open("first");
        first->findChild<QLineEdit *>("field")->setText(QStringLiteral("typed"));
        for (const char *other : {"second", "third", "fourth"}) {
            QWidget *page = open(other);
            EXPECT_TRUE(page->isVisible());
            EXPECT_EQ(page->geometry(), outlet->rect());
        }
        EXPECT_EQ(!first.isNull(), c.kept);
        EXPECT_LE(outlet->keptPageNames().size(), c.limit);
        if (c.kept)
            EXPECT_FALSE(first->isVisible());

        QWidget *again = open("first");
        // A kept page comes back as the same widget with its typed text; otherwise a new page with
        // an empty field is built.
        EXPECT_EQ(again == first.data(), c.kept);
        EXPECT_EQ(again->findChild<QLineEdit *>("field")->text(),
                  c.kept ? QStringLiteral("typed") : QString());
        EXPECT_TRUE(again->isVisible());
        // A page shown again no longer counts as kept.
        EXPECT_FALSE(outlet->keptPageNames().contains(QStringLiteral("first")));
    }
}

TEST_F(RouterOutletKeptPages, AKeptPageFollowsThemeAndSizeChangesMadeWhileHidden)
{
    QWidget *first = outlet->currentPage();
    auto *field = first->findChild<QLineEdit *>("field");
    const QColor light = windowColour(field);
    open("second");

    const quillary::ThemeData dark = settings.dark();
    Theme::setCurrent(dark, Theme::Transition::None);
    outlet->resize(420, 260);
    QCoreApplication::processEvents();
    // Hidden, the page is left out of the palette change.
    EXPECT_EQ(windowColour(field), light);
    EXPECT_EQ(windowColour(outlet->currentPage()), dark.scaffoldBackgroundColor.toQColor());

    ASSERT_EQ(open("first"), first);
    // Resized while hidden, the page takes the outlet's new size when it comes back.
    EXPECT_EQ(first->size(), outlet->size());
    EXPECT_EQ(windowColour(first), dark.scaffoldBackgroundColor.toQColor());
    EXPECT_EQ(windowColour(field), dark.scaffoldBackgroundColor.toQColor());
    // The field's text colour is expected to match the application palette.
    EXPECT_EQ(field->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
    // Back in the stack, it follows the next change at once.
    Theme::setCurrent(settings.light(), Theme::Transition::None);
    QCoreApplication::processEvents();
    EXPECT_EQ(windowColour(field), light);
}

TEST_F(RouterOutletKeptPages, APageThatSetItsOwnPaletteRolesKeepsThemWhenItComesBack)
{
    QWidget *first = outlet->currentPage();
    // Only Base is set, so Window is expected to follow the dark theme while Base stays magenta.
    QPalette own;
    own.setColor(QPalette::Base, Qt::magenta);
    first->setPalette(own);
    open("second");
    Theme::setCurrent(settings.dark(), Theme::Transition::None);
    ASSERT_EQ(open("first"), first);
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(Qt::magenta));
    EXPECT_EQ(windowColour(first), settings.dark().scaffoldBackgroundColor.toQColor());
}

TEST_F(RouterOutletKeptPages, WindowsOpenedWhilePagesAreKeptTakeTheInstalledPalette)
{
    open("second");
    ASSERT_FALSE(outlet->keptPageNames().isEmpty());
    const quillary::ThemeData dark = settings.dark();
    Theme::setCurrent(dark, Theme::Transition::None);
    QCoreApplication::processEvents();

    // The dialog has the outlet as parent, while the menu and the popup are top-level windows with
    // no parent.
    QDialog dialog(outlet.get());
    QMenu menu;
    QWidget popup(nullptr, Qt::Popup);
    // The casts give the initializer list one element type, QWidget pointer.
    for (QWidget *w : {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(&menu), &popup}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(windowColour(w), dark.scaffoldBackgroundColor.toQColor());
        EXPECT_EQ(w->palette().color(QPalette::Text), QColor(dark.colorScheme.onSurface()));
    }
    // The tooltip palette takes its background from the theme's tooltip settings.
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase),
              QColor(dark.tooltipTheme.backgroundColor));
}

TEST_F(RouterOutletKeptPages, PushedPagesStillGoWhenTheRoutedPagesChange)
{
    // A pushed page is not a routed one; QPointer shows whether it is destroyed.
    QPointer<QWidget> pushed = makePage(QStringLiteral("pushed"));
    outlet->pushPage(pushed);
    open("second");
    // Changing the routed pages must destroy the pushed page, not keep it.
    EXPECT_TRUE(pushed.isNull());
    EXPECT_EQ(outlet->pushedPageCount(), 0);
    EXPECT_FALSE(outlet->keptPageNames().contains(QStringLiteral("pushed")));
    EXPECT_EQ(outlet->currentPage()->objectName(), QStringLiteral("second"));
}

} // namespace
