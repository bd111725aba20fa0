// Routed pages that leave an outlet's stack are destroyed with their state; for the last ones left
// (up to the outlet's limit) a fresh page is built, hidden, once the transition has ended, and a
// later visit shows that spare instead of building the page: a page nobody has touched, that
// follows the theme installed and the outlet's size changed while it was hidden, stays out of
// palette changes meanwhile and keeps the palette roles it set itself; windows opened meanwhile
// take the installed palette.

#include "tests/ui/style/theme_fixture.h"
#include "ui/style/animation_driver.h"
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

const QColor kOwnBase(Qt::magenta);

// A page with a text field, named after its route; the page "own" sets a palette role itself.
QWidget *makePage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    auto *field = new QLineEdit(page);
    field->setObjectName(QStringLiteral("field"));
    layout->addWidget(field);
    if (name == QLatin1String("own")) {
        QPalette own;
        own.setColor(QPalette::Base, kOwnBase);
        page->setPalette(own);
    }
    return page;
}

QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

class RouterOutletSparePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterOutlet::setTransitionMs(0);
        Theme::setCurrent(settings.light(), Theme::Transition::None);
        outlet = std::make_unique<RouterOutlet>([this](const QString &name) {
            built << name;
            return makePage(name);
        });
        outlet->resize(300, 200);
        outlet->show();
        open("first");
    }
    void TearDown() override
    {
        outlet.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Theme::setCurrent(settings.light(), Theme::Transition::None);
        AnimationDriver::instance().setManualClock(false);
        RouterOutlet::setTransitionMs(220);
    }

    // Event-loop passes of an idle user: the outlet builds the spares it wants.
    void idle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows `name` as the only routed page, then idles.
    QWidget *open(const QString &name)
    {
        outlet->setPages({name}, AppRouter::Transition::Forward);
        idle();
        return outlet->currentPage();
    }

    // The hidden spare of `name`, if the outlet holds one.
    QWidget *spare(const QString &name) const
    {
        for (QWidget *page : outlet->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly)) {
            if (page != outlet->currentPage())
                return page;
        }
        return nullptr;
    }

    ThemeFixture settings;
    QStringList built; // the pages the factory built, in order
    std::unique_ptr<RouterOutlet> outlet;
};

TEST_F(RouterOutletSparePages, APageOpenedAgainIsASpareBuiltBeforeTheVisitWithNothingTyped)
{
    struct Case
    {
        int limit;
        bool spare; // whether "first" has a spare after three other pages
    };
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {5, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        outlet->dropSparePages();
        outlet->setSparePageLimit(c.limit);
        QPointer<QWidget> first = open("first");
        first->findChild<QLineEdit *>("field")->setText(QStringLiteral("typed"));
        for (const char *other : {"second", "third", "fourth"}) {
            QWidget *page = open(other);
            EXPECT_TRUE(page->isVisible());
            EXPECT_EQ(page->geometry(), outlet->rect());
        }
        // The page typed in is gone; its spare, if any, is another page, hidden and untouched.
        EXPECT_TRUE(first.isNull());
        EXPECT_LE(outlet->sparePageNames().size(), c.limit);
        EXPECT_EQ(outlet->sparePageNames().contains(QStringLiteral("first")), c.spare);
        QPointer<QWidget> spareFirst = spare(QStringLiteral("first"));
        EXPECT_EQ(!spareFirst.isNull(), c.spare);
        if (spareFirst) {
            EXPECT_FALSE(spareFirst->isVisible());
            EXPECT_EQ(spareFirst->size(), outlet->size());
        }

        built.clear();
        outlet->setPages({QStringLiteral("first")}, AppRouter::Transition::Forward);
        QWidget *again = outlet->currentPage();
        // Built during the visit only where there was no spare.
        EXPECT_EQ(built, c.spare ? QStringList() : QStringList {QStringLiteral("first")});
        EXPECT_EQ(again == spareFirst.data(), c.spare);
        idle();
        EXPECT_EQ(again->objectName(), QStringLiteral("first"));
        EXPECT_EQ(again->findChild<QLineEdit *>("field")->text(), QString());
        EXPECT_TRUE(again->isVisible());
        EXPECT_EQ(again->geometry(), outlet->rect());
        EXPECT_FALSE(outlet->sparePageNames().contains(QStringLiteral("first")));
    }
}

TEST_F(RouterOutletSparePages, SparesAreBuiltOnlyOnceThePageTransitionHasEnded)
{
    RouterOutlet::setTransitionMs(200);
    AnimationDriver::instance().setManualClock(true);
    built.clear();
    outlet->setPages({QStringLiteral("second")}, AppRouter::Transition::Forward);
    ASSERT_TRUE(outlet->isAnimating());
    for (const int step : {50, 50, 50}) {
        idle();
        EXPECT_EQ(built, QStringList {QStringLiteral("second")});
        EXPECT_TRUE(outlet->sparePagesPending());
        AnimationDriver::instance().advance(step);
    }
    AnimationDriver::instance().advance(100);
    ASSERT_FALSE(outlet->isAnimating());
    idle();
    EXPECT_EQ(built, (QStringList {QStringLiteral("second"), QStringLiteral("first")}));
    EXPECT_EQ(outlet->sparePageNames(), QStringList {QStringLiteral("first")});
    EXPECT_FALSE(outlet->sparePagesPending());
}

TEST_F(RouterOutletSparePages, ASpareFollowsThemeAndSizeChangesMadeWhileHidden)
{
    open("second");
    QWidget *first = spare(QStringLiteral("first"));
    ASSERT_NE(first, nullptr);
    auto *field = first->findChild<QLineEdit *>("field");
    const QColor light = windowColour(field);

    const quillary::ThemeData dark = settings.dark();
    Theme::setCurrent(dark, Theme::Transition::None);
    outlet->resize(420, 260);
    QCoreApplication::processEvents();
    // Hidden, the spare is left out of the palette change.
    EXPECT_EQ(windowColour(field), light);
    EXPECT_EQ(windowColour(outlet->currentPage()), dark.scaffoldBackgroundColor.toQColor());

    ASSERT_EQ(open("first"), first);
    EXPECT_EQ(first->size(), outlet->size());
    EXPECT_EQ(field->width(),
              outlet->width() - first->layout()->contentsMargins().left()
                  - first->layout()->contentsMargins().right());
    EXPECT_EQ(windowColour(first), dark.scaffoldBackgroundColor.toQColor());
    EXPECT_EQ(windowColour(field), dark.scaffoldBackgroundColor.toQColor());
    EXPECT_EQ(field->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
    // In the stack, it follows the next change at once.
    Theme::setCurrent(settings.light(), Theme::Transition::None);
    QCoreApplication::processEvents();
    EXPECT_EQ(windowColour(field), light);
}

TEST_F(RouterOutletSparePages, ASpareOfAPageThatSetsItsOwnPaletteRolesKeepsThem)
{
    open("own");
    open("second");
    QWidget *own = spare(QStringLiteral("own"));
    ASSERT_NE(own, nullptr);
    Theme::setCurrent(settings.dark(), Theme::Transition::None);
    ASSERT_EQ(open("own"), own);
    EXPECT_EQ(own->palette().color(QPalette::Base), kOwnBase);
    EXPECT_EQ(windowColour(own), settings.dark().scaffoldBackgroundColor.toQColor());
}

TEST_F(RouterOutletSparePages, WindowsOpenedWhileSparesAreHiddenTakeTheInstalledPalette)
{
    open("second");
    ASSERT_FALSE(outlet->sparePageNames().isEmpty());
    const quillary::ThemeData dark = settings.dark();
    Theme::setCurrent(dark, Theme::Transition::None);
    QCoreApplication::processEvents();

    QDialog dialog(outlet.get());
    QMenu menu;
    QWidget popup(nullptr, Qt::Popup);
    for (QWidget *w : {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(&menu), &popup}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(windowColour(w), dark.scaffoldBackgroundColor.toQColor());
        EXPECT_EQ(w->palette().color(QPalette::Text), QColor(dark.colorScheme.onSurface()));
    }
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase),
              QColor(dark.tooltipTheme.backgroundColor));
}

TEST_F(RouterOutletSparePages, PushedPagesStillGoWhenTheRoutedPagesChangeAndHaveNoSpare)
{
    QPointer<QWidget> pushed = makePage(QStringLiteral("pushed"));
    outlet->pushPage(pushed);
    open("second");
    EXPECT_TRUE(pushed.isNull());
    EXPECT_EQ(outlet->pushedPageCount(), 0);
    EXPECT_EQ(outlet->sparePageNames(), QStringList {QStringLiteral("first")});
    EXPECT_EQ(outlet->currentPage()->objectName(), QStringLiteral("second"));
}

} // namespace
