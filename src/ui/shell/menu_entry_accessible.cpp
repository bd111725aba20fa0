#include "ui/shell/menu_entry_accessible.h"

#include "ui/shell/menu_entry_host.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/menu_leading_item.h"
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
    explicit MenuEntryViewAccessible(MenuItemView *view)
        : QAccessibleWidget(view, QAccessible::TreeItem)
    { }

    QAccessible::Role role() const override
    {
        return view()->group() ? QAccessible::Grouping : QAccessible::TreeItem;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return view()->group() ? QString() : view()->entry().label;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = !view()->group();
        s.selected = view()->isChosen();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (view()->isEntryEnabled() && !view()->group())
            names.prepend(Action::pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name == Action::pressAction() && view()->isEntryEnabled() && !view()->group())
            view()->activate();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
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
        const QRect local = owner()->childRect(index()).toAlignedRect();
        return QRect(owner()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid() || !owner()->showsChildren()) {
            s.invisible = true;
            return s;
        }
        s.selectable = true;
        s.selected = owner()->isChildChosen(index());
        s.disabled = !owner()->isEnabled();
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
        const bool toggles = group()->rowToggles();
        s.expandable = toggles;
        s.expanded = toggles && !group()->isCollapsed();
        s.collapsed = toggles && group()->isCollapsed();
        s.hasPopup = !toggles;
        s.selectable = true;
        s.selected = group()->isHighlighted();
        return s;
    }
    int childCount() const override
    {
        return group()->showsChildren() ? int(group()->childEntries().size()) : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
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

QAccessibleInterface *menuEntryFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("MenuItemView")) {
        auto *view = static_cast<MenuItemView *>(object);
        // A group's view only holds its MenuLeadingItem.
        return new MenuEntryViewAccessible(view);
    }
    if (className == QLatin1String("MenuLeadingItem"))
        return new MenuGroupAccessible(static_cast<MenuLeadingItem *>(object));
    return nullptr;
}

} // namespace

void MenuEntryAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(menuEntryFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
