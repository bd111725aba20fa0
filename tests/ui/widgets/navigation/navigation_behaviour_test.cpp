// Behaviour of the bars and navigation components: selection by mouse and keyboard, the tab
// indicator's animation, the drawer opening and closing, the app bar rising when content
// scrolls under it, the search view, accessibility, right-to-left mirroring and pixel ratios.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/app_bar.h"
#include "ui/widgets/navigation/app_bar_showcase.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/drawer.h"
#include "ui/widgets/navigation/drawer_destinations.h"
#include "ui/widgets/navigation/drawer_showcase.h"
#include "ui/widgets/navigation/navigation_bar.h"
#include "ui/widgets/navigation/navigation_drawer.h"
#include "ui/widgets/navigation/navigation_item.h"
#include "ui/widgets/navigation/navigation_rail.h"
#include "ui/widgets/navigation/sample_destinations.h"
#include "ui/widgets/navigation/search_bar.h"
#include "ui/widgets/navigation/search_bar_showcase.h"
#include "ui/widgets/navigation/search_view.h"
#include "ui/widgets/navigation/tab_bar.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Shared helpers for the navigation tests.
class NavigationBehaviour : public MaterialStyleTest
{
protected:
    // A top-level window holding `widget`, shown off screen at `width`.
    QWidget *host(QWidget *widget, int width = 480)
    {
        // Each call replaces m_window and destroys the previous window, along with any widget it
        // held, so a loop can host a fresh widget on each pass.
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout reparents widget to the window, which then owns it. This is why the tests
        // allocate their bars with new and never delete them.
        layout->addWidget(widget);
        showOffscreen(m_window.get(), width);
        // The window is activated both ways, because the hasFocus checks below only pass when
        // their window is the active one.
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        return m_window.get();
    }

    static void focusByKeyboard(QWidget *w)
    {
        // TabFocusReason marks the focus as arriving from the keyboard. processEvents lets the
        // work queued by the focus change run before the test looks.
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // The centre is in the widget's own coordinates, ready for click().
    static QPoint centreOf(QWidget *w) { return w->rect().center(); }

    std::unique_ptr<QWidget> m_window;
};

// The four sample destinations have their icons cleared, so the tabs carry text only. The caller
// owns the bar until host() reparents it.
TabBar *sampleTabs()
{
    auto *tabs = new TabBar();
    QList<NavigationDestination> list = SampleDestinations::four();
    for (NavigationDestination &d : list)
        d.icon.clear();
    tabs->setDestinations(list);
    return tabs;
}

struct AnimationCase
{
    const char *name;
    const char *animation;
    // This flag chooses between the two checks on the midway width at the end of the test.
    bool stretches; // mid-way the indicator is wider than both ends
};

class TabIndicatorAnimation : public NavigationBehaviour,
                              public ::testing::WithParamInterface<AnimationCase>
{
};

} // namespace

TEST_P(TabIndicatorAnimation, SlidesFromTheOldTabToTheNewOne)
{
    // The setting is made before install(), so the chosen indicator animation is in force for the
    // bar built next.
    settings.set({{"tabBarIndicatorAnimation", GetParam().animation}});
    install();
    TabBar *tabs = sampleTabs();
    host(tabs);
    const QRectF start = tabs->indicatorRect();
    click(tabs->item(3), centreOf(tabs->item(3)));
    EXPECT_EQ(tabs->currentIndex(), 3);
    // Nothing has moved before the clock advances.
    EXPECT_EQ(tabs->indicatorRect(), start);
    // After settle(96) the indicator is part way across, and after settle(400) more it is at rest
    // over tab 3.
    settle(96);
    const QRectF midway = tabs->indicatorRect();
    settle(400);
    const QRectF end = tabs->indicatorRect();
    const QRect target = tabs->item(3)->geometry();
    // At rest, the indicator's centre lies within one pixel of the target tab's centre.
    EXPECT_NEAR(end.center().x(), target.center().x(), 1.0);
    // Midway, the centre lies strictly between the start and the end, so it is moving from tab 0
    // toward tab 3.
    EXPECT_GT(midway.center().x(), start.center().x());
    EXPECT_LT(midway.center().x(), end.center().x());
    const qreal widest = std::max(start.width(), end.width());
    // Elastic must stretch more than 10 pixels past the wider end, while linear may not grow by
    // more than half a pixel.
    if (GetParam().stretches)
        EXPECT_GT(midway.width(), widest + 10);
    else
        EXPECT_LE(midway.width(), widest + 0.5);
}

// The name generator appends each case's name to the test name, for example
// SlidesFromTheOldTabToTheNewOne/elastic.
INSTANTIATE_TEST_SUITE_P(Animations, TabIndicatorAnimation,
                         ::testing::Values(AnimationCase {"linear", "linear", false},
                                           AnimationCase {"elastic", "elastic", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NavigationBehaviour, ArrowKeysMoveFocusAndSpaceOrEnterSelects)
{
    TabBar *tabs = sampleTabs();
    host(tabs);
    // currentChanged is counted from here on, so only the key-driven selections below are
    // recorded.
    QSignalSpy changed(tabs, &DestinationBar::currentChanged);
    focusByKeyboard(tabs->item(0));
    key(tabs->item(0), Qt::Key_Right);
    EXPECT_TRUE(tabs->item(1)->hasFocus());
    EXPECT_EQ(tabs->currentIndex(), 0); // focus alone does not select
    key(tabs->item(1), Qt::Key_Space);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // End moves focus to the last of the four tabs, index 3.
    key(tabs->item(1), Qt::Key_End);
    EXPECT_TRUE(tabs->item(3)->hasFocus());
    key(tabs->item(3), Qt::Key_Return);
    EXPECT_EQ(tabs->currentIndex(), 3);
    // Two changes are recorded, Space to 1 and Return to 3, and the second one reports index 3.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 3);
    // Choosing the selected tab again keeps it selected and reports nothing.
    click(tabs->item(3), centreOf(tabs->item(3)));
    EXPECT_TRUE(tabs->item(3)->isChecked());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(NavigationBehaviour, RightToLeftMirrorsTabsAndArrowKeys)
{
    TabBar *tabs = sampleTabs();
    QWidget *window = host(tabs);
    window->setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    // In right-to-left, tab 0 sits to the right of tab 1.
    EXPECT_GT(tabs->item(0)->x(), tabs->item(1)->x());
    // The indicator under tab 0 therefore lies in the bar's right half.
    EXPECT_GT(tabs->indicatorRect().center().x(), tabs->width() / 2);
    focusByKeyboard(tabs->item(0));
    key(tabs->item(0), Qt::Key_Left); // leftward is forward right-to-left
    EXPECT_TRUE(tabs->item(1)->hasFocus());
}

TEST_F(NavigationBehaviour, OverflowingTabsScrollToTheTabReachedByKeys)
{
    // Twelve tabs in a narrow window, left to right and right to left.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        auto *tabs = new TabBar();
        QList<NavigationDestination> list;
        for (int i = 0; i < 12; ++i)
            list.append(NavigationDestination {.label = QStringLiteral("Tab number %1").arg(i)});
        tabs->setDestinations(list);
        QWidget *window = host(tabs, 360);
        window->setLayoutDirection(direction);
        QCoreApplication::processEvents();
        ASSERT_GT(tabs->maximumScroll(), 0.0);
        // A tab counts as in view only when its whole geometry lies inside the bar's rect.
        const auto wholeInView = [tabs](int i) {
            return tabs->rect().contains(tabs->item(i)->geometry());
        };
        EXPECT_TRUE(wholeInView(0));
        EXPECT_FALSE(wholeInView(11));
        // Tabs keep their natural width instead of being squeezed into equal shares.
        EXPECT_GT(tabs->item(0)->width(), tabs->width() / 6);
        focusByKeyboard(tabs->item(0));
        // The key that moves forward is Right in left-to-right and Left in right-to-left.
        const int forward = direction == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left;
        for (int i = 0; i < 11; ++i) {
            // The key goes to the current focus widget, because focus moves to the next tab each
            // time.
            key(QApplication::focusWidget(), forward);
            // Waiting lets the scroll reach its target before the tab is checked to be in view.
            settle(400);
            ASSERT_TRUE(tabs->item(i + 1)->hasFocus()) << i;
            EXPECT_TRUE(wholeInView(i + 1)) << direction << " tab " << i + 1;
        }
        // Reaching the last tab leaves the offset within half a pixel of the maximum.
        EXPECT_NEAR(tabs->scrollOffset(), tabs->maximumScroll(), 0.5);
        // Home goes back to the first tab, and the tabs scroll back with it.
        key(QApplication::focusWidget(), Qt::Key_Home);
        settle(400);
        EXPECT_TRUE(tabs->item(0)->hasFocus());
        EXPECT_TRUE(wholeInView(0)) << direction;
        // Choosing a tab without the keyboard scrolls it into view too.
        tabs->setCurrentIndex(7);
        settle(400);
        EXPECT_TRUE(wholeInView(7)) << direction;
    }
}

TEST_F(NavigationBehaviour, OverflowingTabsScrollByTheWheel)
{
    auto *tabs = new TabBar();
    QList<NavigationDestination> list;
    for (int i = 0; i < 12; ++i)
        list.append(NavigationDestination {.label = QStringLiteral("Tab number %1").arg(i)});
    tabs->setDestinations(list);
    host(tabs, 360);
    const auto wheel = [tabs](QPoint angle) {
        // The event is placed at tab 0's centre in bar coordinates, with its global position
        // mapped from the same point.
        const QPointF at = tabs->item(0)->geometry().center();
        QWheelEvent event(at, tabs->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // A wheel over a tab reaches the bar (the tab ignores it; sent events do not propagate).
        QApplication::sendEvent(tabs, &event);
    };
    const int firstLeft = tabs->item(0)->x();
    // A vertical angle of -120 is one notch downward, and it must move the tabs toward the last
    // one.
    wheel(QPoint(0, -120)); // down: toward the last tab
    EXPECT_GT(tabs->scrollOffset(), 0.0);
    EXPECT_LT(tabs->item(0)->x(), firstLeft);
    // Many notches stop at the end, with the last tab whole in view.
    for (int i = 0; i < 100; ++i)
        wheel(QPoint(0, -120));
    EXPECT_NEAR(tabs->scrollOffset(), tabs->maximumScroll(), 0.5);
    // The last tab's right edge ends up inside the bar and at most 2 pixels short of its right
    // edge.
    EXPECT_LE(tabs->item(11)->geometry().right(), tabs->width());
    EXPECT_GE(tabs->item(11)->geometry().right(), tabs->width() - 2);
    // A sideways wheel moves the other way; back at the start, no further.
    for (int i = 0; i < 100; ++i)
        wheel(QPoint(120, 0));
    EXPECT_EQ(tabs->scrollOffset(), 0.0);
    EXPECT_EQ(tabs->item(0)->x(), firstLeft);
    // Tabs that fit do not scroll at all.
    m_window->resize(4000, m_window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->maximumScroll(), 0.0);
    wheel(QPoint(0, -120));
    EXPECT_EQ(tabs->scrollOffset(), 0.0);
}

TEST_F(NavigationBehaviour, RailSelectsByMouseAndKeyboard)
{
    auto *rail = new NavigationRail();
    rail->setDestinations(SampleDestinations::four());
    host(rail);
    click(rail->item(2), centreOf(rail->item(2)));
    EXPECT_EQ(rail->currentIndex(), 2);
    focusByKeyboard(rail->item(2));
    // On the vertical rail, Down moves focus to the next item without selecting it; Enter then
    // selects.
    key(rail->item(2), Qt::Key_Down);
    EXPECT_TRUE(rail->item(3)->hasFocus());
    key(rail->item(3), Qt::Key_Enter);
    EXPECT_EQ(rail->currentIndex(), 3);
    // Two Ups take focus from item 3 back to item 1.
    key(rail->item(3), Qt::Key_Up);
    key(rail->item(2), Qt::Key_Up);
    EXPECT_TRUE(rail->item(1)->hasFocus());
    // Left and Right do nothing on a vertical rail.
    key(rail->item(1), Qt::Key_Right);
    EXPECT_TRUE(rail->item(1)->hasFocus());
}

TEST_F(NavigationBehaviour, RailExtendsToItsExtendedWidth)
{
    auto *rail = new NavigationRail();
    rail->setDestinations(SampleDestinations::four());
    host(rail);
    const auto &t = Theme::current().navigationRailTheme;
    // The rail starts at the theme's minimum width.
    EXPECT_DOUBLE_EQ(rail->railWidth(), t.minWidth);
    rail->setExtended(true);
    settle(400);
    // After settling, the extended rail is exactly the theme's extended width.
    EXPECT_DOUBLE_EQ(rail->railWidth(), t.minExtendedWidth);
    // The size hint rounds that width up, so for example 256.5 would give 257.
    EXPECT_EQ(rail->sizeHint().width(), qCeil(t.minExtendedWidth));
}

TEST_F(NavigationBehaviour, NavigationBarSelectsByMouseAndKeyboard)
{
    auto *bar = new NavigationBar();
    bar->setDestinations(SampleDestinations::three(QStringLiteral("12")));
    host(bar);
    // The picture before the click is the reference for the change after the selection settles.
    const QImage before = render(bar);
    click(bar->item(1), centreOf(bar->item(1)));
    EXPECT_EQ(bar->currentIndex(), 1);
    settle(400);
    EXPECT_GT(pixelDifference(before, render(bar)), 0.0);
    focusByKeyboard(bar->item(1));
    // Right moves focus to item 2 without selecting it, and Space sent there selects it.
    key(bar->item(1), Qt::Key_Right);
    key(bar->item(2), Qt::Key_Space);
    EXPECT_EQ(bar->currentIndex(), 2);
}

TEST_F(NavigationBehaviour, DestinationsTellAssistiveTechnologyTheirNameRoleAndState)
{
    auto *bar = new NavigationBar();
    bar->setDestinations(SampleDestinations::three());
    host(bar);
    QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(barInterface, nullptr);
    EXPECT_EQ(barInterface->role(), QAccessible::PageTabList);
    for (int i = 0; i < bar->count(); ++i) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bar->item(i));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::PageTab);
        EXPECT_EQ(a->text(QAccessible::Name), bar->destination(i).label);
        // Only the current destination reports the checked state.
        EXPECT_EQ(bool(a->state().checked), i == bar->currentIndex());
    }
    // The press action selects.
    QAccessibleInterface *third = QAccessible::queryAccessibleInterface(bar->item(2));
    ASSERT_NE(third->actionInterface(), nullptr);
    // The press action selects the third item and marks it checked.
    third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_TRUE(third->state().checked);
}

TEST_F(NavigationBehaviour, ModalDrawerOpensAndClosesByEscapeScrimAndButton)
{
    auto *showcase = new DrawerShowcase();
    QWidget *window = host(showcase, 800);
    window->resize(800, 600);
    QCoreApplication::processEvents();
    focusByKeyboard(showcase->openButton());
    // Space on the keyboard-focused button opens the modal drawer.
    key(showcase->openButton(), Qt::Key_Space);
    Drawer *drawer = showcase->modalDrawer();
    ASSERT_NE(drawer, nullptr);
    // The spies are connected after the press, yet opened is counted once after settling, so
    // opened arrives after the opening animation and not at the press.
    QSignalSpy opened(drawer, &Drawer::opened);
    QSignalSpy closed(drawer, &Drawer::closed);
    EXPECT_TRUE(drawer->isOpen());
    // The modal drawer covers the whole window, scrim included.
    EXPECT_EQ(drawer->geometry(), window->rect());
    settle(400);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_DOUBLE_EQ(drawer->openProgress(), 1.0);
    // Opening moves focus inside the drawer.
    EXPECT_TRUE(drawer->isAncestorOf(QApplication::focusWidget()));
    // Tab stays inside the open drawer.
    QWidget *inside = QApplication::focusWidget();
    // Tab from inside keeps focus within the open drawer.
    key(inside, Qt::Key_Tab);
    EXPECT_TRUE(drawer->isAncestorOf(QApplication::focusWidget()));

    key(QApplication::focusWidget(), Qt::Key_Escape);
    settle(400);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(drawer->isVisible());
    // Closing returns focus to the button that opened the drawer.
    EXPECT_TRUE(showcase->openButton()->hasFocus());

    // A click on the scrim, beyond the drawer's surface, closes it too.
    showcase->openDrawer();
    settle(400);
    const QRectF panel = drawer->panelRect();
    // The click lands 40 pixels to the right of the panel at half height, which is on the scrim.
    click(drawer, QPoint(int(panel.right()) + 40, drawer->height() / 2));
    settle(400);
    EXPECT_EQ(closed.count(), 2);
    // A click on the surface does not.
    showcase->openDrawer();
    settle(400);
    // A click on the panel's centre must leave the drawer open, so the count stays at 2.
    click(drawer, panel.center().toPoint());
    settle(400);
    EXPECT_TRUE(drawer->isVisible());
    EXPECT_EQ(closed.count(), 2);
    // Its "Close" button does.
    auto *close = drawer->findChild<QPushButton *>();
    ASSERT_NE(close, nullptr);
    close->click();
    settle(400);
    EXPECT_EQ(closed.count(), 3);
}

TEST_F(NavigationBehaviour, DrawerFollowsTheThemeWidthAndMirrors)
{
    // The width setting is made before install(), so the panel is 280 wide from the start.
    settings.set({{"drawerWidth", "280"}});
    install();
    auto *drawer = new NavigationDrawer(QStringLiteral("NavigationDrawer"));
    drawer->destinations()->setDestinations(SampleDestinations::four(QStringLiteral("26")));
    QWidget *window = host(drawer, 600);
    EXPECT_DOUBLE_EQ(drawer->panelRect().width(), 280.0);
    EXPECT_DOUBLE_EQ(drawer->panelRect().left(), 0.0);
    window->setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    // In right-to-left the panel moves to the opposite edge, ending at the drawer's right side.
    EXPECT_DOUBLE_EQ(drawer->panelRect().right(), drawer->width());
    // The point (10, 10) is in the item's own coordinates, just inside its top-left corner.
    click(drawer->destinations()->item(2), QPoint(10, 10));
    EXPECT_EQ(drawer->destinations()->currentIndex(), 2);
}

TEST_F(NavigationBehaviour, AppBarRisesWhenContentScrollsUnder)
{
    auto *showcase = new AppBarShowcase();
    host(showcase);
    AppBar *bar = showcase->scrollingBar();
    const auto &t = Theme::current().appBarTheme;
    // If the two elevations were equal, the rise could not be told from the resting state.
    ASSERT_NE(t.elevation, t.scrolledUnderElevation);
    const QImage resting = render(bar);
    // Scrolling 30 down marks the bar as scrolled under at once, while its elevation reaches the
    // scrolled-under value only after settling.
    showcase->scrollArea()->verticalScrollBar()->setValue(30);
    EXPECT_TRUE(bar->isScrolledUnder());
    settle(400);
    EXPECT_DOUBLE_EQ(bar->currentElevation(), t.scrolledUnderElevation);
    EXPECT_GT(pixelDifference(resting, render(bar)), 0.0);
    showcase->scrollArea()->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(bar->isScrolledUnder());
    settle(400);
    EXPECT_DOUBLE_EQ(bar->currentElevation(), t.elevation);
    // Back at the top, the bar repaints identically to its resting picture.
    EXPECT_EQ(pixelDifference(resting, render(bar)), 0.0);
}

TEST_F(NavigationBehaviour, AppBarStaysFlatWhenScrollUnderIsSwitchedOff)
{
    // This setting switches scroll-under off and is made before install() so it applies to the bar
    // built next.
    settings.set({{"adaptiveAppBarScrollUnderOffLight", "all"}});
    install();
    auto *showcase = new AppBarShowcase();
    host(showcase);
    AppBar *bar = showcase->scrollingBar();
    const QImage resting = render(bar);
    showcase->scrollArea()->verticalScrollBar()->setValue(30);
    settle(400);
    EXPECT_DOUBLE_EQ(bar->currentElevation(), Theme::current().appBarTheme.elevation);
    // The bar keeps its resting elevation and its picture pixel for pixel.
    EXPECT_EQ(pixelDifference(resting, render(bar)), 0.0);
}

TEST_F(NavigationBehaviour, SearchViewOpensOnTypingAndClosesWithTheChosenRow)
{
    auto *showcase = new SearchBarShowcase();
    host(showcase);
    SearchBar *bar = showcase->searchBar();
    EXPECT_FALSE(showcase->searchView()->isVisible());
    bar->lineEdit()->setFocus();
    // Typing into the bar opens the view. Afterwards the view's field holds only "i", not the
    // whole "ite".
    QTest::keyClicks(bar->lineEdit(), QStringLiteral("ite"));
    ASSERT_TRUE(showcase->searchView()->isVisible());
    EXPECT_EQ(showcase->searchView()->lineEdit()->text(), QStringLiteral("i"));
    NavigationItem *row = showcase->searchView()->suggestion(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), QStringLiteral("item 3"));
    EXPECT_EQ(showcase->searchView()->suggestion(6)->text(), QStringLiteral("item 6"));
    // Clicking a row closes the view, shows the bar again and puts the row's text in the bar.
    click(row, centreOf(row));
    EXPECT_FALSE(showcase->searchView()->isVisible());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->lineEdit()->text(), QStringLiteral("item 3"));
    // Escape in the view closes it keeping the query.
    showcase->openView();
    showcase->searchView()->lineEdit()->setText(QStringLiteral("query"));
    // Escape closes the view and copies its query back into the bar.
    key(showcase->searchView(), Qt::Key_Escape);
    EXPECT_EQ(bar->lineEdit()->text(), QStringLiteral("query"));
}

TEST_F(NavigationBehaviour, SearchSuggestionsAreReachedAndChosenWithTheArrowKeys)
{
    auto *showcase = new SearchBarShowcase();
    host(showcase);
    SearchBar *bar = showcase->searchBar();
    bar->lineEdit()->setFocus();
    QTest::keyClicks(bar->lineEdit(), QStringLiteral("i"));
    SearchView *view = showcase->searchView();
    ASSERT_TRUE(view->isVisible());
    ASSERT_TRUE(view->lineEdit()->hasFocus());
    // Keys go to whichever widget has focus, so each press follows the focus as it moves between
    // the field and the rows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(view->suggestion(0)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(view->suggestion(2)->hasFocus());
    // Up walks back through the rows to the field, where typing goes on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(view->suggestion(0)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(view->lineEdit()->hasFocus());
    // Focus is back in the field, so the new character joins the query: "i" becomes "it".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("t"));
    EXPECT_EQ(view->lineEdit()->text(), QStringLiteral("it"));
    // Down twice and Enter choose the second row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The row's text is read before Return, because choosing it hides the view.
    const QString chosen = view->suggestion(1)->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(bar->lineEdit()->text(), chosen);
}

TEST_F(NavigationBehaviour, VoiceSearchTogglesItsIcon)
{
    auto *bar = new SearchBar(QStringLiteral("Search using SearchBar"));
    host(bar);
    EXPECT_FALSE(bar->isVoiceSearchOn());
    const QImage off = render(bar);
    focusByKeyboard(bar->voiceButton());
    // Space on the keyboard-focused voice button turns voice search on, and the icon changes in
    // the picture.
    key(bar->voiceButton(), Qt::Key_Space);
    EXPECT_TRUE(bar->isVoiceSearchOn());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar->voiceButton())->text(QAccessible::Name),
              QStringLiteral("Voice search"));
    EXPECT_GT(pixelDifference(off, render(bar)), 0.0);
}

TEST_F(NavigationBehaviour, KeyboardFocusShowsARing)
{
    TabBar *tabs = sampleTabs();
    host(tabs);
    const QImage unfocused = render(tabs);
    // Focus given with the keyboard reason must change the painted tabs, showing the ring.
    focusByKeyboard(tabs->item(2));
    settle(200);
    EXPECT_GT(pixelDifference(unfocused, render(tabs)), 0.0);
}

TEST_F(NavigationBehaviour, PaintsCrisplyAtHighPixelRatios)
{
    auto *bar = new NavigationBar();
    bar->setDestinations(SampleDestinations::three(QStringLiteral("12")));
    host(bar);
    for (const qreal dpr : {1.5, 2.0}) {
        // The image is the bar's size times the ratio, so a 400 by 80 bar at 1.5 gives a 600 by
        // 120 image.
        QImage image(QSizeF(bar->size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        // With the device pixel ratio set, the painter keeps logical coordinates, so render()
        // draws the bar at its logical size into the larger image.
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        bar->render(&painter);
        painter.end();
        // Icons, text and shapes are drawn at the full resolution: a bar that painted from
        // low-resolution pixmaps would match its 1x picture scaled up pixel by pixel.
        const QImage plain = render(bar).scaled(image.size());
        // A difference above 0.01 from the 1x picture scaled up means the bar drew its details at
        // full resolution.
        EXPECT_GT(pixelDifference(plain, image.convertToFormat(QImage::Format_ARGB32)), 0.01)
            << dpr;
    }
}
