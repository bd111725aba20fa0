// The menu panel from the keyboard, as a tree: on a group's row the key toward the reading
// direction's end expands the group and then enters its children, the opposite key goes back
// and then collapses, Up and Down move the current child, Return, Enter and Space choose it;
// assistive technology is told which entry the keyboard is on, and meets the panel as a tree of
// its entries with the section titles as headings.

#include "tests/ui/accessibility_events.h"
#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "ui/shell/app_menu.h"
#include "ui/shell/menu/main_menu_tree.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/menu_leading_item.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Short aliases keep the key sequences in the case table readable. R and L are the physical arrow
// keys, so their meaning swaps when the layout direction is right to left.
constexpr Qt::Key R = Qt::Key_Right;
constexpr Qt::Key L = Qt::Key_Left;
constexpr Qt::Key D = Qt::Key_Down;
constexpr Qt::Key U = Qt::Key_Up;
constexpr Qt::Key Ret = Qt::Key_Return;
constexpr Qt::Key Ent = Qt::Key_Enter;
constexpr Qt::Key Sp = Qt::Key_Space;
constexpr Qt::LayoutDirection ltr = Qt::LeftToRight;
constexpr Qt::LayoutDirection rtl = Qt::RightToLeft;

class MenuKeyboard : public ShellWidgetTest
{
protected:
    // Builds a fresh menu from the full main menu tree in the given direction and records every
    // chosen type into chosen. It makes the window active so that key events reach it.
    void build(Qt::LayoutDirection direction, double width = 280)
    {
        AppMenu::Options options;
        options.title = QStringLiteral("Quillary");
        options.items = mainMenuTree();
        menu = std::make_unique<AppMenu>(std::move(options));
        menu->setLayoutDirection(direction);
        menu->setOnSelect([this](MainMenuType type) { chosen << type; });
        showWindow(menu.get(), QSize(int(width), 800));
        QApplication::setActiveWindow(menu.get());
        // The available width, not the window size, decides full menu or rail. The last tests pass
        // 66 here to get the rail.
        menu->setAvailableWidth(width);
        settle(300);
    }
    MenuItemView *entry(const char *name) { return menu->entryView(QLatin1String(name)); }
    MenuLeadingItem *tables() { return entry("table")->group(); }
    // Each key goes to whatever widget has focus now, falling back to the given widget if nothing
    // does. settle(0) lets queued events run before the next key is sent.
    void press(QWidget *widget, const std::vector<Qt::Key> &keys)
    {
        for (Qt::Key key : keys) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : widget,
                            key);
            settle(0);
        }
    }
    void focusByKeyboard(QWidget *widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        settle(0);
        // In a helper, ASSERT only ends this function while recording a fatal failure. Every key
        // case below relies on the group starting with focus.
        ASSERT_TRUE(widget->hasFocus());
    }

    std::unique_ptr<AppMenu> menu;
    QList<MainMenuType> chosen;
};

// One row of the key table. It lists the keys pressed on the Tables group's row from a collapsed
// start, the current child expected afterwards, whether the group should be open, and which child,
// if any, was chosen.
struct KeyCase
{
    const char *what;
    Qt::LayoutDirection direction;
    std::vector<Qt::Key> keys;
    int current; // -1: the group's row
    bool expanded;
    std::optional<int> chosenChild; // the child whose page was opened, if any
};

TEST_F(MenuKeyboard, KeysMoveTheCurrentEntryExpandCollapseAndChoose)
{
    // The Tables group has four children, so Down stops at index 3. For example, R, D, D, D, Ent
    // expands the group, enters child 0 with the first Down, moves on to child 2 and chooses it.
    const KeyCase cases[] = {
        {"inward key expands", ltr, {R}, -1, true, {}},
        {"inward twice enters the first child", ltr, {R, R}, 0, true, {}},
        {"down moves through the children", ltr, {R, R, D, D}, 2, true, {}},
        {"down from the expanded row enters the children", ltr, {R, D}, 0, true, {}},
        {"down stops at the last child", ltr, {R, D, D, D, D, D, D}, 3, true, {}},
        {"up from the first child is the row", ltr, {R, R, U}, -1, true, {}},
        {"up moves back", ltr, {R, R, D, D, U}, 1, true, {}},
        {"outward goes back to the row", ltr, {R, R, D, L}, -1, true, {}},
        {"outward on the row collapses", ltr, {R, R, L, L}, -1, false, {}},
        {"down on a collapsed row does nothing", ltr, {D}, -1, false, {}},
        {"return chooses the current child", ltr, {R, R, D, Ret}, 1, true, 1},
        {"enter chooses the current child", ltr, {R, D, D, D, Ent}, 2, true, 2},
        {"space chooses the current child", ltr, {R, R, Sp}, 0, true, 0},
        {"return on the row expands", ltr, {Ret}, -1, true, {}},
        {"space on the expanded row collapses", ltr, {R, Sp}, -1, false, {}},
        {"rtl: left expands", rtl, {L}, -1, true, {}},
        {"rtl: left twice enters the first child", rtl, {L, L}, 0, true, {}},
        {"rtl: right on a collapsed row does nothing", rtl, {R}, -1, false, {}},
        {"rtl: right goes back to the row", rtl, {L, L, D, R}, -1, true, {}},
        {"rtl: right on the row collapses", rtl, {L, R}, -1, false, {}},
        {"rtl: return chooses the current child", rtl, {L, L, D, D, D, Ret}, 3, true, 3},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilding per case means every sequence starts on a collapsed group with no current
        // child, and no state leaks between cases.
        build(c.direction);
        chosen.clear();
        MenuLeadingItem *group = tables();
        focusByKeyboard(group);
        press(group, c.keys);
        EXPECT_TRUE(group->hasFocus()) << "the arrow keys stay inside the group";
        EXPECT_EQ(group->currentChild(), c.current);
        EXPECT_EQ(!group->isCollapsed(), c.expanded);
        QList<MainMenuType> expected;
        // The expected list uses the chosen child's own type from the group, so the table does not
        // hard-code which page each child opens.
        if (c.chosenChild)
            expected << *group->childEntries().at(*c.chosenChild).type();
        EXPECT_EQ(chosen, expected);
        // The accessible tree says the same: the current child alone has the focus.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(group);
        // The accessible focus must mirror currentChild. The group itself is focused only while
        // the keyboard is on the row; otherwise exactly the current child reports focus and is the
        // focusChild.
        EXPECT_EQ(a->state().focused, c.current < 0);
        for (int i = 0; i < a->childCount(); ++i)
            EXPECT_EQ(a->child(i)->state().focused, i == c.current) << "child " << i;
        EXPECT_EQ(a->focusChild(), c.current < 0 ? nullptr : a->child(c.current));
    }
}

TEST_F(MenuKeyboard, AReaderIsToldWhichEntryTheKeyboardIsOn)
{
    build(ltr);
    MenuLeadingItem *group = tables();
    focusByKeyboard(group);
    // The recorder starts only after focus is on the group, so it sees just the moves the keys
    // cause. focusNames returns the Focus event names and clears the log, which keeps each check
    // to the keys just pressed.
    AccessibilityEventRecorder recorder;
    if (!recorder.isActive())
        GTEST_SKIP() << "the platform does not let accessibility be switched on";
    const auto focusNames = [&] {
        QStringList names;
        for (const auto &e : recorder.eventsOf(QAccessible::Focus))
            names << e.name;
        recorder.clear();
        return names;
    };
    const QStringList children = [&] {
        QStringList labels;
        for (const auto &child : group->childEntries())
            labels << child.label;
        return labels;
    }();

    press(group, {R});
    EXPECT_EQ(focusNames(), QStringList()) << "expanding leaves the keyboard on the row";
    // From the expanded row, R enters child 0 and D moves to child 1, giving two focus events
    // named by those children's labels.
    press(group, {R, D});
    EXPECT_EQ(focusNames(), (QStringList {children.at(0), children.at(1)}));
    press(group, {D, D});
    EXPECT_EQ(focusNames(), (QStringList {children.at(2), children.at(3)}));
    press(group, {D});
    EXPECT_EQ(focusNames(), QStringList()) << "nothing moved at the last child";
    // Left from child 3 goes back to the row, whose focus event carries the group's own label.
    press(group, {L});
    EXPECT_EQ(focusNames(), QStringList {group->groupEntry().label});
}

TEST_F(MenuKeyboard, TabLeavesTheGroupAsAWholeAndComesBackToItsRow)
{
    build(ltr);
    MenuLeadingItem *group = tables();
    focusByKeyboard(group);
    // R, R, D leaves the keyboard on child 1, which the Tab must not carry over.
    press(group, {R, R, D});
    ASSERT_EQ(group->currentChild(), 1);

    // Tab leaves the whole group for the next top-level entry, charts. Shift+Tab then lands on the
    // group's row rather than child 1, and the group stays expanded.
    press(group, {Qt::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), entry("charts")) << "the next top-level entry";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    settle(0);
    EXPECT_EQ(QApplication::focusWidget(), group);
    EXPECT_EQ(group->currentChild(), -1) << "a new visit starts on the row";
    EXPECT_FALSE(group->isCollapsed()) << "the group stays open";
}

// Losing the children resets the keyboard to the row, whether the group is collapsed directly
// through setCollapsed or the panel narrows to the 66 rail. In both cases currentChild becomes -1
// and accessible focus returns to the group itself.
TEST_F(MenuKeyboard, CollapsingOrTheRailTakesTheKeyboardBackToTheRow)
{
    build(ltr);
    MenuLeadingItem *group = tables();
    focusByKeyboard(group);
    press(group, {R, R, D});
    group->setCollapsed(true);
    EXPECT_EQ(group->currentChild(), -1) << "collapsed by a click";

    press(group, {R, R, D});
    ASSERT_EQ(group->currentChild(), 1);
    menu->setAvailableWidth(66);
    settle(300);
    EXPECT_EQ(group->currentChild(), -1) << "the rail shows no children";
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(group);
    EXPECT_TRUE(a->state().focused);
    EXPECT_EQ(a->focusChild(), nullptr);
}

struct TreeCase
{
    const char *what;
    double width;
    bool headingsShown;
};

// Finds the panel by its object name "menuTree" and expects a Tree named by the menu's title.
// Every entry must be a TreeItem and a direct child of that tree. At 280 wide, each entry with a
// section has a visible Heading just before it among the tree's children, named by the section and
// overlapping the entry on screen. At 66 wide, no heading comes before it.
TEST_F(MenuKeyboard, ThePanelIsATreeOfItsEntriesWithTheSectionTitlesAsHeadings)
{
    const TreeCase cases[] = {{"full menu", 280, true}, {"rail", 66, false}};
    for (const TreeCase &c : cases) {
        SCOPED_TRACE(c.what);
        build(ltr, c.width);
        QAccessibleInterface *tree
            = QAccessible::queryAccessibleInterface(menu->findChild<QWidget *>("menuTree"));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->role(), QAccessible::Tree);
        EXPECT_EQ(tree->text(QAccessible::Name), menu->title());
        int sections = 0;
        for (MenuItemView *view : menu->entryViews()) {
            // A group is exposed through its MenuLeadingItem and a plain entry through its view,
            // so the lookup takes whichever widget carries the tree item.
            QWidget *item = view->group() ? static_cast<QWidget *>(view->group()) : view;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
            SCOPED_TRACE(a->text(QAccessible::Name).toStdString());
            EXPECT_EQ(a->role(), QAccessible::TreeItem);
            EXPECT_EQ(a->parent(), tree) << "an entry is an item of the tree itself";
            // The entry's index among the tree's children gives the item just before it, which is
            // checked for the section heading.
            const int at = tree->indexOfChild(a);
            ASSERT_GE(at, 0);
            EXPECT_EQ(tree->child(at), a);
            // Entries without a section title are only checked for role and parent. The heading
            // check applies only to entries that have a section.
            if (view->entry().section.isEmpty())
                continue;
            ++sections;
            QAccessibleInterface *before = at > 0 ? tree->child(at - 1) : nullptr;
            const bool heading = before && before->role() == QAccessible::Heading;
            EXPECT_EQ(heading, c.headingsShown) << "the section title above the entry";
            if (heading) {
                EXPECT_EQ(before->text(QAccessible::Name), view->entry().section);
                EXPECT_EQ(before->parent(), tree);
                EXPECT_FALSE(before->state().invisible);
                EXPECT_TRUE(before->rect().intersects(
                    QRect(view->mapToGlobal(QPoint(0, 0)), view->size())));
            }
        }
        // Ensures the heading check above actually ran, rather than passing because no entry had a
        // section.
        EXPECT_GT(sections, 0) << "the menu has section titles to expose";
    }
}

} // namespace
