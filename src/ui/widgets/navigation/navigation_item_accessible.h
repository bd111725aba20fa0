#pragma once

#include <QAccessibleWidget>

// What assistive technology sees of a NavigationItem: the item's own role (page tab, list item,
// button), its label as name, checked and selected when chosen, and a press action.
class NavigationItemAccessible : public QAccessibleWidget
{
public:
    explicit NavigationItemAccessible(QWidget *item);

    // Registers the interface for NavigationItem and for widgets given a role below (once).
    static void install();
    // Gives a plain widget (a bar, a drawer) its role for assistive technology.
    static void setRole(QWidget *widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
