/*
 * Drives a real DashboardScreen window through sizes and clicks, then checks how the shell frame
 * responds. This covers the side panel width (280 full, 66 or 52 rail, 0 hidden), the top bar
 * title and drawer button, the edge drag area, and the overflow menu versus the profile menu. It
 * also covers the search row, the drawer's menu button and the delayed relabelling of the menu
 * after a language change. Each test opens a fresh screen, resizes or clicks, then waits with
 * settle before reading the widgets. Timer-driven behaviour is bounded from below and above by
 * polling loops rather than timed exactly.
 */
#include "core/app_router.h"
#include "core/localization.h"
#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "ui/shell/app_menu.h"
#include "ui/shell/app_search_bar.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/language_menu_button.h"
#include "ui/shell/menu_drawer.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/overflow_menu_button.h"
#include "ui/shell/profile_menu_button.h"
#include "ui/shell/responsive_scaffold.h"
#include "ui/shell/scaffold_top_bar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <memory>

namespace {

class DashboardFrame : public ShellWidgetTest
{
protected:
    // Replaces any earlier screen when the unique_ptr is reassigned, so a test can call open once
    // per case and each case is a first build.
    void open(QSize size)
    {
        screen = std::make_unique<DashboardScreen>();
        showWindow(screen.get(), size);
    }
    void resize(QSize size)
    {
        resizeWindow(screen.get(), size);
        // 400 ms outlasts the side panel's width animation, so side() reads the settled width. The
        // drawer test shows the slide finishing between 200 and 300 ms.
        settle(400);
    }
    ResponsiveScaffold &scaffold() { return *screen->scaffold(); }
    double side() { return scaffold().sidePanelWidth(); }
    bool drawerButtonShown() { return !scaffold().topBar()->drawerButton()->isHidden(); }

    std::unique_ptr<DashboardScreen> screen;
};

// 1200 is the lowest width with the full menu. At 1200 the panel is 280 and the top bar title is
// hidden; at 1199 it drops to the 66 rail and the title returns.
TEST_F(DashboardFrame, FullMenuFromExactlyTwelveHundredWide)
{
    open(QSize(1200, 900));
    EXPECT_EQ(side(), 280);
    EXPECT_FALSE(scaffold().topBar()->isTitleVisible()) << "the full menu shows its own title";
    resize(QSize(1199, 900));
    EXPECT_EQ(side(), 66);
    EXPECT_TRUE(scaffold().topBar()->isTitleVisible());
}

// Crossing below 600 by a resize takes the panel to 0 and shows both the drawer button and the
// edge drag area. Going back to 700 restores the 66 rail and hides both again.
TEST_F(DashboardFrame, ResizingHidesTheRailBelowSixHundredAndBringsItBack)
{
    open(QSize(800, 900));
    EXPECT_EQ(side(), 66);
    resize(QSize(500, 900));
    EXPECT_EQ(side(), 0);
    EXPECT_TRUE(drawerButtonShown());
    EXPECT_FALSE(scaffold().edgeDragArea()->isHidden()) << "edge drag opens the drawer";
    resize(QSize(700, 900));
    EXPECT_EQ(side(), 66);
    EXPECT_FALSE(drawerButtonShown());
    EXPECT_TRUE(scaffold().edgeDragArea()->isHidden());
    resize(QSize(1300, 900));
    EXPECT_EQ(side(), 280);
}

TEST_F(DashboardFrame, FullMenuWindowIgnoresTheHiddenFlag)
{
    open(QSize(800, 900));
    resize(QSize(500, 900));
    // The resize to 500 is what sets the hidden flag. ASSERT stops here if it did not, since the
    // rest of the test is about ignoring that flag.
    ASSERT_TRUE(scaffold().state().menuHidden());
    // A jump straight to a wide window: the hidden flag is cleared, but the full menu would
    // show regardless.
    resize(QSize(1300, 900));
    EXPECT_EQ(side(), 280);
    EXPECT_FALSE(drawerButtonShown());
}

TEST_F(DashboardFrame, CompactWindowsTakeTheNarrowRailAndTheOverflowMenu)
{
    const struct
    {
        QSize size;
        double rail;
        bool overflow;
    } cases[] = {{{700, 650}, 52, true},
                 {{1000, 650}, 52, true},
                 {{1000, 800}, 66, false},
                 {{599, 900}, 52, true}};
    // A height of 650, or a width of 599, gives the 52 rail and the overflow menu in place of the
    // profile menu. 1000 by 800 gives 66 and the profile menu. At 599 a resize would hide the
    // rail, but a first build keeps it.
    for (const auto &c : cases) {
        open(c.size);
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        EXPECT_EQ(scaffold().state().railWidth(), c.rail);
        EXPECT_EQ(side(), c.rail) << "first build never hides the rail";
        EXPECT_EQ(!screen->overflowMenu()->isHidden(), c.overflow);
        EXPECT_EQ(!screen->profileMenu()->isHidden(), !c.overflow);
    }
}

// The search row shows at 1079 wide and hides one pixel narrower, at 1078.
TEST_F(DashboardFrame, SearchFieldAndGridButtonFromTenSeventyNineWide)
{
    open(QSize(1079, 900));
    EXPECT_FALSE(screen->searchRow()->isHidden());
    EXPECT_TRUE(screen->searchBar()->isVisible());
    resize(QSize(1078, 900));
    EXPECT_TRUE(screen->searchRow()->isHidden());
}

TEST_F(DashboardFrame, MenuButtonOnAWideWindowOnlyAlternatesFullMenuAndRail)
{
    open(QSize(1440, 900));
    QToolButton *button = scaffold().sideMenu()->menuButton();
    // On a 1440 window each click alternates 66 and 280. The drawer button never appears, because
    // the menu is never hidden at this width.
    for (double expected : {66.0, 280.0, 66.0}) {
        click(button);
        settle(400);
        EXPECT_EQ(side(), expected);
        EXPECT_FALSE(drawerButtonShown());
    }
}

// At 1000 by 800 the click slides the rail out. After 200 ms the width is still above 0 and the
// drawer button is hidden; by 300 ms the width is 0 and the button shows.
TEST_F(DashboardFrame, DrawerButtonAppearsOnlyAfterTheSlideOut)
{
    open(QSize(1000, 800));
    click(scaffold().sideMenu()->menuButton());
    settle(200);
    EXPECT_GT(side(), 0) << "still sliding";
    EXPECT_FALSE(drawerButtonShown());
    settle(100);
    EXPECT_EQ(side(), 0);
    EXPECT_TRUE(drawerButtonShown());
}

TEST_F(DashboardFrame, DrawerMenuButtonClosesTheDrawerAndTheRailReturnsLater)
{
    open(QSize(1000, 800));
    click(scaffold().sideMenu()->menuButton());
    settle(400);
    click(scaffold().topBar()->drawerButton());
    settle(400);
    MenuDrawer *drawer = scaffold().drawer();
    ASSERT_TRUE(drawer->isOpen());
    ASSERT_NE(drawer->menu(), nullptr);
    click(drawer->menu()->menuButton());
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_TRUE(scaffold().state().menuHidden()) << "the rail waits 246 ms";
    QElapsedTimer clock;
    clock.start();
    // Polls in 10 ms steps for up to 2 s. The rail's return must take at least 200 ms, which the
    // delayed return stated in the message satisfies.
    while (scaffold().state().menuHidden() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(scaffold().state().menuHidden());
    EXPECT_GE(clock.elapsed(), 200);
    settle(400);
    EXPECT_EQ(side(), 66);
}

// The locale switches at once, but the menu keeps its English labels until a refresh. The loop
// waits up to 4 s and requires at least 1.9 s. After that, both the screen's menu list and the
// side menu's dashboard view carry the new translation.
TEST_F(DashboardFrame, LanguageChangeSwitchesAtOnceAndRefreshesTheMenuTwoSecondsLater)
{
    open(QSize(1440, 900));
    const QString english = screen->mainMenuList().first().label;
    ASSERT_EQ(english, QStringLiteral("Dashboards"));
    screen->languageMenu()->chooseLanguage(QStringLiteral("ar"));
    EXPECT_EQ(Localization::instance().locale().language, QStringLiteral("ar"));
    EXPECT_NE(trKey("menu.dashboards"), english);
    // The menu keeps its labels until the delayed refresh.
    EXPECT_TRUE(screen->isMenuRefreshPending());
    EXPECT_EQ(screen->mainMenuList().first().label, english);
    QElapsedTimer clock;
    clock.start();
    while (screen->isMenuRefreshPending() && clock.elapsed() < 4000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_EQ(screen->mainMenuList().first().label, trKey("menu.dashboards"));
    MenuItemView *dashboards = scaffold().sideMenu()->entryView(QStringLiteral("dashboard"));
    ASSERT_NE(dashboards, nullptr);
    EXPECT_EQ(dashboards->entry().label, trKey("menu.dashboards"));
}

} // namespace
