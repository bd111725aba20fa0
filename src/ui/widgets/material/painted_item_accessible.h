#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Base of the accessible interface of one item that a widget paints itself (a menu child, a
// calendar day): a leaf without a QObject of its own, found by its owner and index, pressed
// through the press action. Subclasses give its name, place, role and state, and what a press does.
template<class Owner>
class PaintedItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PaintedItemAccessible(Owner *owner, int index)
        : m_owner(owner)
        , m_index(index)
    { }

    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_owner ? m_owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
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
            press();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    virtual void press() = 0;
    Owner *owner() const { return m_owner.data(); }
    int index() const { return m_index; }

private:
    QPointer<Owner> m_owner;
    int m_index;
};

// Base of the accessible interface of a widget that paints such items: its own widgets come
// first, then one Item (made with the widget and the item's index, on first asking, and kept
// until this interface goes) per painted item. Subclasses give how many items there are and
// which one has the focus while the widget has it (-1 for none).
template<class Owner, class Item> class PaintedItemsOwnerAccessible : public QAccessibleWidget
{
public:
    PaintedItemsOwnerAccessible(Owner *owner, QAccessible::Role role)
        : QAccessibleWidget(owner, role)
    { }
    ~PaintedItemsOwnerAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + itemCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const int item = index - own;
        if (item >= itemCount())
            return nullptr;
        auto it = m_items.constFind(item);
        if (it == m_items.constEnd())
            it = m_items.insert(item,
                                QAccessible::registerAccessibleInterface(new Item(owner(), item)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return QAccessibleWidget::childCount() + it.key();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *focusChild() const override
    {
        const int item = focusedItem();
        if (owner()->hasFocus() && item >= 0)
            return itemInterface(item);
        return QAccessibleWidget::focusChild();
    }

protected:
    virtual int itemCount() const = 0;
    virtual int focusedItem() const = 0;
    Owner *owner() const { return static_cast<Owner *>(widget()); }
    // The interface of one item, or null when there is no such item.
    QAccessibleInterface *itemInterface(int item) const
    {
        return child(QAccessibleWidget::childCount() + item);
    }

private:
    mutable QHash<int, QAccessible::Id> m_items;
};
