#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>

// Base of the accessible interface of a widget that acts when pressed (a painted button, a link):
// it offers the press action while the widget is enabled, a press runs the given callback (again
// only while enabled), and the press action lists the given key bindings. Subclasses override
// text() or state() for what the widget itself does not say.
class PressableWidgetAccessible : public QAccessibleWidget
{
public:
    PressableWidgetAccessible(QWidget *widget, QAccessible::Role role, std::function<void()> press,
                              QStringList keys)
        : QAccessibleWidget(widget, role)
        , m_press(std::move(press))
        , m_keys(std::move(keys))
    { }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (widget()->isEnabled() && m_press)
                m_press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return m_keys;
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    std::function<void()> m_press;
    QStringList m_keys;
};
