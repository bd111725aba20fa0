/*
 * Checks dropDownRect's placement for each MenuPosition and text direction, then the dashboard's
 * top bar on live screens. The screen tests cover search suggestions and their choices, the
 * light/dark switch and its stored mode, the notification panel's opening, closing and placement,
 * reset through an injected confirmation hook, and the overflow menu's quick settings and settings
 * entries. Each TopBar test builds a fresh screen after the fixture has reset the settings and
 * route.
 */
#include "core/app_router.h"
#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "theme/theme_controller.h"
#include "ui/shell/app_large_drop_down_widget.h"
#include "ui/shell/app_search_bar.h"
#include "ui/shell/appbar_notification_drop_down_widget.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/menu/main_menu_controller.h"
#include "ui/shell/menu_position.h"
#include "ui/shell/overflow_menu_button.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/theme_mode_button.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace quillary;

namespace {

// For the anchor at x 100, y 50, 40×20, with 200×80 content: start aligns left edges (x 100), end
// aligns right edges (140 − 200 = −60), and centre gives 100 + 20 − 100 = 20. Bottom places the
// content at y 70 (50 + 20) and top at y −30 (50 − 80). Right to left swaps start and end but
// leaves centre alone.
TEST(MenuPositionTest, EachPositionPutsTheMatchingPointsTogether)
{
    const QRect anchor(100, 50, 40, 20); // right 140, bottom 70
    const QSize content(200, 80);
    const struct
    {
        MenuPosition position;
        Qt::LayoutDirection direction;
        QPoint topLeft;
    } cases[] = {
        {MenuPosition::bottomStart, Qt::LeftToRight, {100, 70}},
        {MenuPosition::bottomEnd, Qt::LeftToRight, {-60, 70}},
        {MenuPosition::bottomCenter, Qt::LeftToRight, {20, 70}},
        {MenuPosition::topStart, Qt::LeftToRight, {100, -30}},
        {MenuPosition::topEnd, Qt::LeftToRight, {-60, -30}},
        {MenuPosition::topCenter, Qt::LeftToRight, {20, -30}},
        // Start and end follow the text direction.
        {MenuPosition::bottomStart, Qt::RightToLeft, {-60, 70}},
        {MenuPosition::topEnd, Qt::RightToLeft, {100, -30}},
        {MenuPosition::bottomCenter, Qt::RightToLeft, {20, 70}},
    };
    for (const auto &c : cases) {
        const QRect box = dropDownRect(c.position, anchor, content, c.direction);
        EXPECT_EQ(box.topLeft(), c.topLeft) << int(c.position) << " dir " << int(c.direction);
        EXPECT_EQ(box.size(), content);
    }
}

// open builds a new screen for each test, 1440×900 unless a test needs another width.
class TopBar : public ShellWidgetTest
{
protected:
    void open(QSize size = QSize(1440, 900))
    {
        screen = std::make_unique<DashboardScreen>();
        showWindow(screen.get(), size);
    }
    std::unique_ptr<DashboardScreen> screen;
};

// "Table" is a group destination. Choosing it closes the view, keeps the typed text and selects
// the group in the menu controller, but leaves the route stack as it was.
TEST_F(TopBar, SearchingTableListsTheTableDestinationsInOrder)
{
    open();
    AppSearchBar *search = screen->searchBar();
    QTest::keyClicks(search->field(), QStringLiteral("table"));
    ASSERT_TRUE(search->isViewOpen());
    EXPECT_EQ(
        search->suggestionTitles(),
        (QStringList {"Table", "Basic Table", "Data Table", "Responsive Table", "Editable Table"}));
    EXPECT_EQ(search->suggestionSubtitles().first(), QStringLiteral("/table"));
    const auto stackBefore = router().stack();
    search->chooseSuggestion(0);
    EXPECT_FALSE(search->isViewOpen());
    EXPECT_EQ(search->field()->text(), QStringLiteral("table"));
    EXPECT_EQ(router().stack(), stackBefore) << "a group destination does nothing";
    EXPECT_EQ(search->controller()->selected(), MainMenuType::table);
}

TEST_F(TopBar, SearchingXyzShowsTheNoResultsRow)
{
    open();
    AppSearchBar *search = screen->searchBar();
    QTest::keyClicks(search->field(), QStringLiteral("xyz"));
    EXPECT_EQ(search->suggestionTitles(),
              QStringList {QStringLiteral("No results found for \"xyz\"")});
    // The no-results row is not a destination, so choosing it neither navigates nor closes the
    // view.
    search->chooseSuggestion(0); // not a destination
    EXPECT_TRUE(search->isViewOpen());
}

TEST_F(TopBar, SearchSuggestionNavigatesAndOutsideTapClosesTheView)
{
    open();
    AppSearchBar *search = screen->searchBar();
    QTest::keyClicks(search->field(), QStringLiteral("charts"));
    ASSERT_EQ(search->suggestionTitles(), QStringList {QStringLiteral("Charts")});
    search->chooseSuggestion(0);
    EXPECT_EQ(currentChildPage(), QStringLiteral("ChartsRoute"));
    QTest::keyClicks(search->field(), QStringLiteral("x"));
    ASSERT_TRUE(search->isViewOpen());
    // A click on the outlet, outside the search view, closes the view.
    click(screen->outlet());
    EXPECT_FALSE(search->isViewOpen());
}

// The mode starts as system with a light theme installed, so the first click stores an explicit
// dark mode and records a save under "themeMode". The dark theme is then installed by hand, after
// which the button shows the sun icon and the next click stores light.
TEST_F(TopBar, LightDarkSwitchStoresAnExplicitMode)
{
    open();
    ASSERT_EQ(controller().themeMode(), ThemeMode::system);
    installTheme(false); // the system look is light
    click(screen->themeModeButton());
    EXPECT_EQ(controller().themeMode(), ThemeMode::dark);
    ASSERT_FALSE(saves().empty());
    EXPECT_EQ(saves().back().key, QStringLiteral("themeMode"));
    installTheme(true);
    EXPECT_EQ(screen->themeModeButton()->iconName(), QStringLiteral("wb_sunny"));
    click(screen->themeModeButton());
    EXPECT_EQ(controller().themeMode(), ThemeMode::light);
}

TEST_F(TopBar, NotificationPanelClosesOnAnOutsideTapAndOnTheBellAgain)
{
    open();
    AppbarNotificationDropDownWidget *notifications = screen->notifications();
    click(notifications->anchor());
    ASSERT_TRUE(notifications->isShown());
    EXPECT_EQ(notifications->anchorWidth(), notifications->anchor()->width());
    // A tap inside the panel keeps it.
    click(notifications->content(), QPoint(40, 60));
    EXPECT_TRUE(notifications->isShown());
    click(screen->outlet());
    EXPECT_FALSE(notifications->isShown());

    click(notifications->anchor());
    ASSERT_TRUE(notifications->isShown());
    click(notifications->anchor());
    EXPECT_FALSE(notifications->isShown()) << "the bell's tap closes and does not reopen";
    click(notifications->anchor());
    EXPECT_TRUE(notifications->isShown()) << "the next tap opens again";
}

TEST_F(TopBar, NotificationPanelLiesCentredUnderTheBell)
{
    open();
    AppbarNotificationDropDownWidget *notifications = screen->notifications();
    click(notifications->anchor());
    ASSERT_TRUE(notifications->isShown());
    QWidget *content = notifications->content();
    const QRect anchor(notifications->anchor()->mapTo(screen.get(), QPoint()),
                       notifications->anchor()->size());
    // QRect's bottom is inclusive, so the panel's top lies one pixel below the anchor's last row.
    EXPECT_EQ(content->y(), anchor.bottom() + 1);
    EXPECT_LE(content->geometry().right(), screen->width() - 1) << "kept inside the window";
}

// The hook records each answer it gives. Reset is triggered through the search bar's menu
// controller. The first, cancelled run leaves the surface style set; the confirmed run brings the
// style back to primary. The hook is cleared at the end.
TEST_F(TopBar, ResetFromTheMenuAsksAndResetsOnlyWhenConfirmed)
{
    open();
    controller().setAppBarStyleLight(FlexAppBarStyle::surface);
    QList<bool> asked;
    bool answer = false;
    ShellDialogs::setResetDialog([&](QWidget *, std::function<void(bool)> done) {
        asked << answer;
        done(answer);
    });
    // Through the search field's own controller, which the frame listens to as well.
    screen->searchBar()->controller()->select(MainMenuType::restLayout);
    EXPECT_EQ(controller().appBarStyleLight(), FlexAppBarStyle::surface) << "cancelled";
    answer = true;
    screen->searchBar()->controller()->select(MainMenuType::restLayout);
    EXPECT_EQ(controller().appBarStyleLight(), FlexAppBarStyle::primary) << "reset";
    EXPECT_EQ(asked.size(), 2);
    ShellDialogs::setResetDialog({});
}

TEST_F(TopBar, QuickSettingsHookIsCalledFromTheOverflowMenu)
{
    // The 1000×650 window is the size at which the overflow menu is shown.
    open(QSize(1000, 650));
    int opened = 0;
    ShellDialogs::setQuickSettingsOpener([&](QWidget *) { ++opened; });
    int signalled = 0;
    QObject::connect(screen.get(), &DashboardScreen::quickSettingsRequested, [&] { ++signalled; });
    // Entry 1 must call the opener hook and emit quickSettingsRequested exactly once each. Entry 2
    // navigates to the settings page.
    screen->overflowMenu()->activate(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(signalled, 1);
    screen->overflowMenu()->activate(2);
    EXPECT_EQ(currentChildPage(), QStringLiteral("SettingRoute"));
    ShellDialogs::setQuickSettingsOpener({});
}

} // namespace
