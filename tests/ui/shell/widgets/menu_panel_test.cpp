/*
 * Builds an AppMenu over the main menu tree and drives it with clicks at chosen widths. Every
 * selection the menu hands on is appended to a list, so each test can compare exactly what was
 * emitted. The tests cover leaf selection, expanding a group, the rail's tooltips and child popup,
 * how the popup draws its selected child, the height above a section in the rail, and disabled
 * entries. A last test uses a DashboardScreen to check that a choice in the side panel navigates,
 * and that the drawer's own menu opens highlighting cryptoDashboard.
 */
#include "core/app_router.h"
#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "ui/shell/app_menu.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/menu/main_menu_tree.h"
#include "ui/shell/menu_drawer.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/menu_leading_item.h"
#include "ui/shell/responsive_scaffold.h"
#include "ui/shell/scaffold_top_bar.h"
#include "ui/style/theme.h"

#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QToolButton>
#include <memory>

namespace {

// A menu panel alone, at a width of choice, recording what it hands on.
class MenuPanel : public ShellWidgetTest
{
protected:
    // Each test calls this once before touching `menu`. The window is sized from `width`, but the
    // menu learns its layout width only through setAvailableWidth. The settle call lets pending
    // changes run before any assertion.
    void build(double width, double railWidth = 66)
    {
        AppMenu::Options options;
        options.title = QStringLiteral("Quillary");
        options.railWidth = railWidth;
        options.items = mainMenuTree();
        options.headerFactory = [] {
            return new QWidget;
        };
        menu = std::make_unique<AppMenu>(std::move(options));
        // Appending rather than overwriting lets a test catch a second or stray emission, because
        // the whole list is compared.
        menu->setOnSelect([this](MainMenuType type) { chosen << type; });
        // std::max keeps the window at least one pixel wide for widths below 1. The unclamped
        // value still goes to setAvailableWidth.
        showWindow(menu.get(), QSize(int(std::max(width, 1.0)), 800));
        menu->setAvailableWidth(width);
        settle(300);
    }
    MenuItemView *entry(const char *name) { return menu->entryView(QLatin1String(name)); }
    // The result of entry(name) is dereferenced, so the name must match an entry.
    MenuLeadingItem *group(const char *name) { return entry(name)->group(); }

    std::unique_ptr<AppMenu> menu;
    QList<MainMenuType> chosen;
};

TEST_F(MenuPanel, TappingALeafSelectsItAndHandsItOn)
{
    build(280);
    MenuItemView *charts = entry("charts");
    // The click lands on the centre of the leaf's own row, so the test depends on leafRowRect
    // rather than on the entry's whole geometry.
    click(charts, charts->leafRowRect().center().toPoint());
    EXPECT_EQ(chosen, QList<MainMenuType> {MainMenuType::charts});
    EXPECT_EQ(menu->highlight().selectedMenu(), MainMenuType::charts);
    EXPECT_FALSE(group("dashboard")->isHighlighted()) << "crypto is no longer the selection";
}

TEST_F(MenuPanel, GroupRowExpandsChildrenWhoseTapsSelect)
{
    build(280);
    MenuLeadingItem *tables = group("table");
    // This height is read before the click. The expanded size is then compared through sizeHint,
    // which the layout may not have applied yet.
    const int collapsedHeight = tables->height();
    click(tables, tables->rowRect().center().toPoint());
    settle(300);
    EXPECT_FALSE(tables->isCollapsed());
    EXPECT_GT(tables->sizeHint().height(), collapsedHeight);
    // The list is still empty after the group row is tapped: expanding a group emits nothing.
    EXPECT_TRUE(chosen.isEmpty()) << "a group value is never chosen from the menu";
    // Pending events are flushed so the expanded children are in place before childRect is used.
    QCoreApplication::processEvents();
    // Child index 1 is the second child of the table group. In the rail popup's label order that
    // is "Data Table", which is why dataTable is expected.
    click(tables, tables->childRect(1).center().toPoint());
    EXPECT_EQ(chosen, QList<MainMenuType> {MainMenuType::dataTable});
    EXPECT_TRUE(tables->isHighlighted());
}

TEST_F(MenuPanel, PureRailShowsTooltipsAndOffersChildrenInAPopup)
{
    // A width equal to railWidth (66) gives the pure rail.
    build(66);
    EXPECT_EQ(entry("charts")->toolTipText(), QStringLiteral("Charts"));
    EXPECT_FALSE(menu->headerBlock()->isVisible()) << "no user block in the rail";
    MenuLeadingItem *tables = group("table");
    // The group is forced open, yet showsChildren stays false, so in the rail an expanded state
    // does not reveal children inline.
    tables->setCollapsed(false);
    settle(300);
    EXPECT_FALSE(tables->showsChildren()) << "children never show in the rail";
    // buildRailMenu returns a new QMenu, which the unique_ptr owns and deletes at scope end.
    std::unique_ptr<QMenu> popup(tables->buildRailMenu());
    QStringList labels;
    for (QAction *action : popup->actions())
        labels << action->text();
    EXPECT_EQ(labels,
              (QStringList {"Basic Table", "Data Table", "Responsive Table", "Editable Table"}));
    // Action 2 is "Responsive Table", so triggering it should emit responsiveTable once.
    popup->actions().at(2)->trigger();
    EXPECT_EQ(chosen, QList<MainMenuType> {MainMenuType::responsiveTable});
}

// Pixels of `image` inside `rect` within a small distance of `color`.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &color)
{
    // The count uses the Manhattan distance over red, green and blue, and alpha is ignored. For
    // example, (250, 10, 10) against pure red scores 5 + 10 + 10 = 25 and is not counted. The rect
    // bounds are inclusive and must lie inside the image.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - color.red()) + std::abs(p.green() - color.green())
                    + std::abs(p.blue() - color.blue())
                < 24)
                ++count;
        }
    return count;
}

TEST_F(MenuPanel, RailPopupDrawsTheSelectedChildInPrimaryAndBold)
{
    build(66);
    // The panel starts with the crypto dashboard selected: "Crypto" in the dashboards group.
    std::unique_ptr<QMenu> popup(group("dashboard")->buildRailMenu());
    popup->ensurePolished();
    popup->resize(popup->sizeHint());
    // grab() returns an image in device pixels, so action geometry has to be scaled before it can
    // index the image.
    const QImage image = popup->grab().toImage();
    const QList<QAction *> actions = popup->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions.at(1)->text(), QStringLiteral("Crypto"));
    // The selected child is marked by font weight on the QAction itself, and only that action is
    // bold.
    EXPECT_EQ(actions.at(1)->font().weight(), QFont::Bold);
    EXPECT_NE(actions.at(0)->font().weight(), QFont::Bold);
    const QColor primary = Theme::current().colorScheme.primary();
    const qreal ratio = image.devicePixelRatio();
    auto area = [&](QAction *action) {
        const QRect r = popup->actionGeometry(action);
        // This converts a logical rect to image pixels. With a ratio of 2, (0, 30, 100×20) becomes
        // (0, 60, 200×40).
        return QRect(QPointF(r.topLeft()).toPoint() * ratio, r.size() * ratio);
    };
    EXPECT_GT(pixelsNear(image, area(actions.at(1)), primary), 10)
        << "the selected child's label is drawn in primary";
    // Zero primary-coloured pixels is required in the other row, so any primary tint there fails
    // the test.
    EXPECT_EQ(pixelsNear(image, area(actions.at(0)), primary), 0)
        << "the other children keep the text colour";
}

TEST_F(MenuPanel, NineWiderThanTheRailHidesLabelsAndTooltips)
{
    // A width of 75 is 9 pixels over railWidth 66. Even that little extra space turns off the rail
    // tooltip, and leaf labels still do not show.
    build(75);
    EXPECT_TRUE(entry("charts")->toolTipText().isEmpty());
    EXPECT_FALSE(menu->entryMetrics().showsLeafLabel());
}

TEST_F(MenuPanel, SectionTitleHidesInTheRailButItsDividerStays)
{
    build(280);
    // The entry's height minus its group's height is what sits above the group, such as a section
    // title and divider.
    const int wide = entry("auth")->sizeHint().height() - group("auth")->sizeHint().height();
    // The width changes with no settle, so both measurements come from sizeHint, which must update
    // immediately.
    menu->setAvailableWidth(66);
    const int rail = entry("auth")->sizeHint().height() - group("auth")->sizeHint().height();
    EXPECT_GT(wide, rail);
    // Only the divider and the group's insets remain above the group in the rail.
    EXPECT_EQ(rail, 1 + 2 * 2);
}

TEST_F(MenuPanel, DisabledEntriesIgnoreTaps)
{
    // The menu is built here without build(), so no title or header factory is set.
    AppMenu::Options options;
    options.railWidth = 66;
    options.items = mainMenuTree();
    options.itemsEnabled = QList<bool>(options.items.size(), true);
    // itemsEnabled parallels items, and only the last entry is disabled.
    options.itemsEnabled.last() = false; // charts
    menu = std::make_unique<AppMenu>(std::move(options));
    menu->setOnSelect([this](MainMenuType type) { chosen << type; });
    // The window is 280 wide, but setAvailableWidth is never called, so the menu keeps whatever
    // width it starts with.
    showWindow(menu.get(), QSize(280, 800));
    MenuItemView *charts = entry("charts");
    click(charts, charts->leafRowRect().center().toPoint());
    EXPECT_TRUE(chosen.isEmpty());
}

class DashboardMenu : public ShellWidgetTest
{
};

TEST_F(DashboardMenu, ChoosingInTheSidePanelNavigatesAndTheDrawerStartsAtCrypto)
{
    DashboardScreen screen;
    showWindow(&screen, QSize(1000, 800));
    ResponsiveScaffold &scaffold = *screen.scaffold();
    // Labels show while the panel animates open; in the rail a leaf is its icon cell.
    MenuItemView *charts = scaffold.sideMenu()->entryView(QStringLiteral("charts"));
    click(charts, charts->leafRowRect().center().toPoint());
    // Selecting charts in the side panel navigates the router to its page and moves the side
    // panel's highlight.
    EXPECT_EQ(currentChildPage(), QStringLiteral("ChartsRoute"));
    EXPECT_EQ(scaffold.sideMenu()->highlight().selectedMenu(), MainMenuType::charts);

    click(scaffold.sideMenu()->menuButton());
    settle(400);
    scaffold.openDrawer();
    settle(400);
    AppMenu *drawerMenu = scaffold.drawer()->menu();
    ASSERT_NE(drawerMenu, nullptr);
    // The drawer's menu has its own highlight. It is expected at cryptoDashboard even though the
    // side panel now shows charts.
    EXPECT_EQ(drawerMenu->highlight().selectedMenu(), MainMenuType::cryptoDashboard);
    EXPECT_TRUE(drawerMenu->entryView(QStringLiteral("dashboard"))->group()->isHighlighted());

    // Choosing in the drawer closes it first, then navigates.
    MenuItemView *calendar = drawerMenu->entryView(QStringLiteral("calendar"));
    click(calendar, calendar->leafRowRect().center().toPoint());
    // The drawer is checked as closed right after the click, with no settle, so closing must
    // happen synchronously.
    EXPECT_FALSE(scaffold.drawer()->isOpen());
    EXPECT_EQ(currentChildPage(), QStringLiteral("CalanderRoute"));
}

} // namespace
