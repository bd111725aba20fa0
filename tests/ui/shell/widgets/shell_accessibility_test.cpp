// The shell as assistive technology meets it: the menu's entries are tree items that expand,
// collapse and are pressed, and every control of the quick settings sheet has a real role and a
// name that says what it is about.

#include "tests/ui/shell/shell_test_language.h"
#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "ui/settings/controls/info_button.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/menu_leading_item.h"
#include "ui/shell/quick_settings/bottom_sheet_settings.h"
#include "ui/shell/quick_settings/quick_settings_sheet.h"
#include "ui/widgets/app_scroll_behavior.h"
#include "ui/widgets/surfaces/bottom_sheet.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"

#include <QAccessible>
#include <memory>

namespace {

using Action = QAccessibleActionInterface;

class ShellAccessibility : public ShellWidgetTest
{
protected:
    // Collects interfaces depth first, each parent before its children. A null or invisible
    // interface is skipped together with its whole subtree, so nothing under a hidden node is ever
    // collected.
    static void walk(QAccessibleInterface *iface, std::vector<QAccessibleInterface *> &out)
    {
        if (!iface || iface->state().invisible)
            return;
        out.push_back(iface);
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), out);
    }
    // Returns the action names minus the set-focus action, so a node counts as actionable only for
    // actions other than focusing. A node without an action interface yields an empty list.
    static QStringList actions(QAccessibleInterface *iface)
    {
        QStringList names
            = iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
        names.removeAll(Action::setFocusAction());
        return names;
    }
};

// Walks one menu group through a full cycle: collapsed with no children, expanded with one
// accessible child per entry, one child pressed and selected, then collapsed again.
TEST_F(ShellAccessibility, AMenuGroupExpandsCollapsesAndItsChildrenArePressed)
{
    DashboardScreen screen;
    showWindow(&screen, QSize(1440, 900));
    MenuLeadingItem *group = nullptr;
    // Takes the first match in findChildren order. Skipping a highlighted group makes the chosen
    // group start unselected, so the selected state checked later comes from pressing its child.
    for (MenuLeadingItem *g : screen.findChildren<MenuLeadingItem *>())
        if (g->isVisible() && g->rowToggles() && !g->isHighlighted()) {
            group = g;
            break;
        }
    ASSERT_NE(group, nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(group);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::TreeItem);
    EXPECT_EQ(a->text(QAccessible::Name), group->groupEntry().label);
    ASSERT_NE(a->parent(), nullptr);
    EXPECT_EQ(a->parent()->role(), QAccessible::Tree) << "the group is an item of the menu's tree";
    EXPECT_GE(a->parent()->indexOfChild(a), 0);
    // The parent is checked to carry a different name, so a screen reader does not announce the
    // label twice when it enters the row.
    EXPECT_NE(a->parent()->text(QAccessible::Name), group->groupEntry().label)
        << "the group's label is said once, by its row, not again by what holds the row";
    EXPECT_TRUE(a->state().expandable);
    EXPECT_TRUE(a->state().collapsed);
    EXPECT_EQ(a->childCount(), 0) << "a collapsed group shows no children";

    // A press toggles the group. settle(400) moves the manual animation clock so the expansion has
    // finished before its state and children are read.
    a->actionInterface()->doAction(Action::pressAction());
    settle(400);
    EXPECT_TRUE(a->state().expanded);
    EXPECT_FALSE(a->state().collapsed);
    ASSERT_EQ(a->childCount(), group->childEntries().size());

    // Pressing a child chooses its page: it becomes the selected entry.
    const int last = a->childCount() - 1;
    QAccessibleInterface *child = a->child(last);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->role(), QAccessible::TreeItem);
    EXPECT_EQ(child->text(QAccessible::Name), group->childEntries().at(last).label);
    EXPECT_EQ(child->parent(), a);
    EXPECT_EQ(a->indexOfChild(child), last);
    EXPECT_FALSE(child->state().selected);
    child->actionInterface()->doAction(Action::pressAction());
    settle(400);
    EXPECT_TRUE(child->state().selected);
    EXPECT_TRUE(a->state().selected) << "the group of the chosen page is highlighted";

    a->actionInterface()->doAction(Action::pressAction());
    settle(400);
    EXPECT_TRUE(a->state().collapsed);
}

// Every visible node that takes focus or offers an action other than focus must have a role other
// than Client and a name that is not blank. Client is the role Qt's generic widget interface
// reports, so a control without its own interface fails here.
TEST_F(ShellAccessibility, EveryQuickSettingsControlIsNamedByWhatItIsAbout)
{
    AppScrollBehavior::install(); // as the application does at start
    BottomSheetSettings sheet(controller());
    showWindow(&sheet, QSize(480, BottomSheetSettings::kHeight));
    settle(0);
    std::vector<QAccessibleInterface *> all;
    walk(QAccessible::queryAccessibleInterface(&sheet), all);
    for (QAccessibleInterface *iface : all) {
        // Labels and containers that neither take focus nor act are not controls, so they need no
        // name.
        if (!iface->state().focusable && actions(iface).isEmpty())
            continue;
        const QObject *o = iface->object();
        // Failure messages name the widget class, or "painted part" for a node with no QObject of
        // its own.
        const std::string where = o ? o->metaObject()->className() : "painted part";
        EXPECT_NE(iface->role(), QAccessible::Client) << where;
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << where;
    }
    // Each row's information toggle names the row it explains.
    const QList<ListTileReveal *> rows = sheet.findChildren<ListTileReveal *>();
    ASSERT_FALSE(rows.isEmpty());
    for (ListTileReveal *row : rows) {
        // A row without a title is skipped, because the expected name would then be only the
        // prefix.
        if (row->titleText().isEmpty())
            continue;
        EXPECT_EQ(row->infoButton()->accessibleName(),
                  QStringLiteral("Information about ") + row->titleText());
    }
}

// The modal and the BottomSheet inside it must both carry the sheet's title, one as a Dialog and
// the other as a Pane.
TEST_F(ShellAccessibility, QuickSettingsSheetIsNamedByItsTitle)
{
    QWidget window;
    showWindow(&window, QSize(900, 700));
    ModalBottomSheet *modal = QuickSettingsSheet::open(&window, controller());
    settle(400);
    auto *sheet = modal->findChild<BottomSheet *>();
    ASSERT_NE(sheet, nullptr);
    struct Case
    {
        QWidget *widget;
        QAccessible::Role role;
    };
    for (const Case &c : {Case {modal, QAccessible::Dialog}, Case {sheet, QAccessible::Pane}}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c.widget);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("BottomSheet Settings Example"));
    }
    // Dismissing and then settling lets the closing animation end before the window and fixture
    // are torn down.
    modal->dismiss();
    settle(400);
}

// For each language, the open-in-settings buttons must be named in that language with the row's
// title embedded. Both useLanguage and the Localization locale are switched because the two are
// set separately.
TEST_F(ShellAccessibility, OpenInSettingsNamesItsRowInTheInterfaceLanguage)
{
    struct Case
    {
        const char *language;
        QString style;
        QString elevation;
    };
    const Case cases[] = {
        {"en", QStringLiteral("Open AppBar style in settings"),
         QStringLiteral("Open AppBar elevation in settings")},
        {"ar", QStringLiteral("فتح AppBar style في الإعدادات"),
         QStringLiteral("فتح AppBar elevation في الإعدادات")},
        {"zh", QStringLiteral("在设置中打开AppBar style"),
         QStringLiteral("在设置中打开AppBar elevation")},
    };
    // The sheet is built once and never shown, so its names must follow each language switch made
    // after construction.
    BottomSheetSettings sheet(controller());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(QString::fromLatin1(c.language));
        Localization::instance().setLocale(LocaleCode::fromName(QString::fromLatin1(c.language)));
        EXPECT_EQ(sheet.openInSettingsButton(QStringLiteral("appBarStyle"))->accessibleName(),
                  c.style);
        EXPECT_EQ(sheet.openInSettingsButton(QStringLiteral("appBarElevation"))->accessibleName(),
                  c.elevation);
    }
    // The fixture's SetUp resets only the Localization locale, so the useLanguage setting is put
    // back to English here for the tests that follow.
    useLanguage(QStringLiteral("en"));
    Localization::instance().setLocale(LocaleCode::fromName(QStringLiteral("en")));
}

} // namespace
