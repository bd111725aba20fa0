/*
 * Gives screen readers a tree view of a menu panel assembled from widgets and painted areas. Qt
 * asks menuEntryFactory for interfaces: the list becomes a Tree, a leaf's view a TreeItem, a
 * group's row a TreeItem whose children are the sub-entries it paints, and a group's view an
 * unnamed Grouping. Section titles and sub-entries have no widgets, so their interfaces are
 * registered by hand, cached by view or index, and deleted with the interface that made them. Only
 * queries made after install() reach the factory.
 */
#include "ui/shell/menu_entry_accessible.h"

#include "ui/shell/app_menu.h"
#include "ui/shell/menu_entry_host.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/menu_leading_item.h"
#include "ui/shell/menu_tree_list.h"
#include "ui/widgets/material/painted_item_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

using Action = QAccessibleActionInterface;

// A leaf entry of the panel; the view of a group only holds the group's row, an unnamed
// grouping so that a reader says the group's label once, on its row.
class MenuEntryViewAccessible : public QAccessibleWidget
{
public:
    // Starts as a TreeItem; role() reports Grouping instead whenever the view holds a group.
    explicit MenuEntryViewAccessible(MenuItemView *view)
        : QAccessibleWidget(view, QAccessible::TreeItem)
    { }

    QAccessible::Role role() const override
    {
        return view()->group() ? QAccessible::Grouping : QAccessible::TreeItem;
    }

    QString text(QAccessible::Text t) const override
    {
        // The label comes from the entry the view shows, and all other texts come from the widget
        // defaults.
        if (t == QAccessible::Name)
            return view()->group() ? QString() : view()->entry().label;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Only leaves can be selected, and selected mirrors the view's isChosen().
        s.selectable = !view()->group();
        s.selected = view()->isChosen();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is offered only for enabled leaves, and it is prepended so that it comes before
        // the widget's own actions.
        if (view()->isEntryEnabled() && !view()->group())
            names.prepend(Action::pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        // The same checks run again, so a press on a disabled leaf or on a group's view falls
        // through to the widget's own handling.
        if (name == Action::pressAction() && view()->isEntryEnabled() && !view()->group())
            view()->activate();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        // Press reports these bindings even where it is not offered; every other action has none.
        if (name == Action::pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return {};
    }

private:
    MenuItemView *view() const { return static_cast<MenuItemView *>(widget()); }
};

// A child of a group, painted by the group's row widget.
class MenuChildAccessible : public PaintedItemAccessible<MenuLeadingItem>
{
public:
    MenuChildAccessible(MenuLeadingItem *group, int index)
        : PaintedItemAccessible(group, index)
    { }

    // A child is valid while owner() is non-null and its index is still within the group's child
    // entries, which may have shrunk since the interface was made.
    bool isValid() const override { return owner() && index() < owner()->childEntries().size(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return owner()->childEntries().at(index()).label;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // childRect() is in the group's coordinates, while accessibility rects are in screen
        // coordinates, hence the mapToGlobal of the top-left corner.
        const QRect local = owner()->childRect(index()).toAlignedRect();
        return QRect(owner()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // While the group does not show its children, the child reports only invisible, so readers
        // skip it.
        if (!isValid() || !owner()->showsChildren()) {
            s.invisible = true;
            return s;
        }
        s.selectable = true;
        s.selected = owner()->isChildChosen(index());
        s.disabled = !owner()->isEnabled();
        s.focusable = owner()->isEnabled();
        // The keyboard cursor inside a group is currentChild(), and a child counts as focused only
        // while the group widget itself holds focus.
        s.focused = owner()->hasFocus() && owner()->currentChild() == index();
        return s;
    }

private:
    void press() override { owner()->activateChild(index()); }
};

// A group entry: expands and collapses in a panel with labels, offers its children in a pop-up
// menu in the rail.
class MenuGroupAccessible : public QAccessibleWidget
{
public:
    explicit MenuGroupAccessible(MenuLeadingItem *group)
        : QAccessibleWidget(group, QAccessible::TreeItem)
    { }
    ~MenuGroupAccessible() override
    {
        // Child interfaces are registered with QAccessible and owned here, so they go away with
        // the group's interface.
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return group()->groupEntry().label;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The expand states and hasPopup exclude each other: a row that toggles reports
        // expandable, and one that does not reports a pop-up.
        const bool toggles = group()->rowToggles();
        s.expandable = toggles;
        s.expanded = toggles && !group()->isCollapsed();
        s.collapsed = toggles && group()->isCollapsed();
        s.hasPopup = !toggles;
        s.selectable = true;
        s.selected = group()->isHighlighted();
        // While the keyboard is on a child, the child has the focus, not the row.
        if (group()->currentChild() >= 0)
            s.focused = false;
        return s;
    }
    // The group is an item of the menu's tree: its view only holds it.
    QAccessibleInterface *parent() const override
    {
        // Skips the MenuItemView that holds the row and answers with that view's parent widget,
        // matching MenuTreeAccessible, which lists the group itself in place of its view.
        QWidget *view = group()->parentWidget();
        return view ? QAccessible::queryAccessibleInterface(view->parentWidget()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (group()->hasFocus() && group()->currentChild() >= 0)
            return child(group()->currentChild());
        return nullptr;
    }
    int childCount() const override
    {
        // The count is zero while the children are not shown, so a collapsed group exposes no
        // child interfaces to navigate.
        return group()->showsChildren() ? int(group()->childEntries().size()) : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        // An interface is made on first request and cached by index, so repeated calls return the
        // same one; an index at or beyond childCount() gets null even if it is cached.
        if (index < 0 || index >= childCount())
            return nullptr;
        auto it = m_children.constFind(index);
        if (it == m_children.constEnd()) {
            auto *iface = new MenuChildAccessible(group(), index);
            it = m_children.insert(index, QAccessible::registerAccessibleInterface(iface));
        }
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // There is a single action, named by mode: press where the row toggles, and showMenu where
        // it opens a pop-up; both go to activate().
        if (group()->isEnabled())
            names.prepend(group()->rowToggles() ? Action::pressAction() : Action::showMenuAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if ((name == Action::pressAction() || name == Action::showMenuAction())
            && group()->isEnabled())
            group()->activate();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == Action::pressAction() || name == Action::showMenuAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return {};
    }

private:
    MenuLeadingItem *group() const { return static_cast<MenuLeadingItem *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_children;
};

// A section title drawn above an entry (while the panel shows labels): a heading in the tree.
class MenuSectionHeading : public QAccessibleInterface
{
public:
    // Has no widget or QObject of its own and follows the view through a QPointer, which turns
    // null when the view is destroyed and so makes isValid() false.
    explicit MenuSectionHeading(MenuItemView *view)
        : m_view(view)
    { }

    bool isValid() const override { return m_view; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view->parentWidget()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return m_view && t == QAccessible::Name ? m_view->entry().section : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!m_view)
            return {};
        const QRect local = m_view->sectionTitleRect().toAlignedRect();
        return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Heading; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // An empty title rect means the title is not drawn, so the heading is marked invisible.
        s.invisible = !m_view || m_view->sectionTitleRect().isEmpty();
        return s;
    }

private:
    QPointer<MenuItemView> m_view;
};

// The list of a menu panel as a tree: the header block, then per entry its section heading
// (while shown) and the entry itself (a leaf's view, or a group's row with its children).
class MenuTreeAccessible : public QAccessibleWidget
{
public:
    explicit MenuTreeAccessible(MenuTreeList *list)
        : QAccessibleWidget(list, QAccessible::Tree)
    { }
    ~MenuTreeAccessible() override
    {
        // Heading interfaces are registered here and deleted along with the tree's interface.
        for (QAccessible::Id id : std::as_const(m_headings))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return list()->menu().title();
        return QAccessibleWidget::text(t);
    }
    // Every query rebuilds items(), so counts and indexes follow the panel's current width and
    // entries.
    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override { return items().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(items().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Invisible items are skipped, so a hidden heading never answers a hit test.
        for (QAccessibleInterface *item : items())
            if (!item->state().invisible && item->rect().contains(x, y))
                return item;
        return nullptr;
    }

private:
    MenuTreeList *list() const { return static_cast<MenuTreeList *>(widget()); }

    QAccessibleInterface *heading(MenuItemView *view) const
    {
        auto it = m_headings.find(view);
        // A cached heading whose view has been destroyed is dropped and replaced. The keys are raw
        // pointers, so a new view at a reused address would otherwise receive the stale interface.
        if (it != m_headings.end() && !QAccessible::accessibleInterface(*it)->isValid()) {
            QAccessible::deleteAccessibleInterface(*it);
            m_headings.erase(it);
            it = m_headings.end();
        }
        if (it == m_headings.end())
            it = m_headings.insert(
                view, QAccessible::registerAccessibleInterface(new MenuSectionHeading(view)));
        return QAccessible::accessibleInterface(*it);
    }

    QList<QAccessibleInterface *> items() const
    {
        QList<QAccessibleInterface *> out;
        const AppMenu &menu = list()->menu();
        // The header block comes first, and only while it is visible.
        if (QWidget *header = menu.headerBlock(); header && header->isVisible())
            out << QAccessible::queryAccessibleInterface(header);
        for (MenuItemView *view : menu.entryViews()) {
            // A heading comes right before its entry, and only while the title has room to show.
            if (!view->sectionTitleRect().isEmpty())
                out << heading(view);
            // For a group, the row widget stands in for the view, so readers meet the group's
            // label on the row.
            QWidget *entry = view->group() ? static_cast<QWidget *>(view->group()) : view;
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(entry))
                out << iface;
        }
        // queryAccessibleInterface can return null; dropping the nulls keeps the child indexes
        // continuous.
        out.removeAll(nullptr);
        return out;
    }

    mutable QHash<MenuItemView *, QAccessible::Id> m_headings;
};

QAccessibleInterface *menuEntryFactory(const QString &className, QObject *object)
{
    // Qt asks the factory with each class name up the object's meta-object chain, so subclasses of
    // MenuItemView match here too.
    if (className == QLatin1String("MenuItemView")) {
        auto *view = static_cast<MenuItemView *>(object);
        // A group's view only holds its MenuLeadingItem.
        return new MenuEntryViewAccessible(view);
    }
    // Every object that reaches the QWidget level is tested with dynamic_cast, and only a
    // MenuTreeList gets the tree interface.
    if (className == QLatin1String("QWidget"))
        if (auto *list = dynamic_cast<MenuTreeList *>(object))
            return new MenuTreeAccessible(list);
    if (className == QLatin1String("MenuLeadingItem"))
        return new MenuGroupAccessible(static_cast<MenuLeadingItem *>(object));
    // Null leaves the object to other factories and to Qt's defaults.
    return nullptr;
}

} // namespace

void MenuEntryAccessible::install()
{
    // The static initialiser runs once, so install() can be called repeatedly while the factory is
    // installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(menuEntryFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
