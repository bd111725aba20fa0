#include "ui/shell/menu_entry_accessible.h"

#include "ui/shell/menu_entry_host.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/menu_leading_item.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

using Action = QAccessibleActionInterface;

// A leaf entry of the panel; the view of a group only holds the group's row.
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
            return view()->entry().label;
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
class MenuChildAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuChildAccessible(MenuLeadingItem *group, int index)
        : m_group(group)
        , m_index(index)
    { }

    bool isValid() const override { return m_group && m_index < m_group->childEntries().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_group ? m_group->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_group.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return m_group->childEntries().at(m_index).label;
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_group->childRect(m_index).toAlignedRect();
        return QRect(m_group->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid() || !m_group->showsChildren()) {
            s.invisible = true;
            return s;
        }
        s.selectable = true;
        s.selected = m_group->isChildChosen(m_index);
        s.disabled = !m_group->isEnabled();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            m_group->activateChild(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<MenuLeadingItem> m_group;
    int m_index;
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
