/*
 * Supplies the accessibility interfaces. A single factory, registered once, gives each
 * NavigationItem a NavigationItemAccessible. It gives any other widget carrying the role property
 * a plain QAccessibleWidget with that role. The item interface names the item by its accessible
 * name or else its text, reports checked as both checked and selected, and adds a press action
 * that clicks the item.
 */
#include "ui/widgets/navigation/navigation_item_accessible.h"

#include "ui/widgets/navigation/navigation_item.h"

namespace {
// A dynamic property that holds the role as an int, set by setRole.
const char kRoleProperty[] = "quillaryAccessibleRole";

QAccessibleInterface *navigationItemFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("NavigationItem"))
        return new NavigationItemAccessible(widget);
    const QVariant role = object->property(kRoleProperty);
    // Only the object's own class name matches, so a call made with a base class's name returns
    // nothing here.
    if (role.isValid() && className == QLatin1String(object->metaObject()->className()))
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}
} // namespace

NavigationItemAccessible::NavigationItemAccessible(QWidget *item)
    : QAccessibleWidget(item, static_cast<NavigationItem *>(item)->accessibleRole())
{ }

void NavigationItemAccessible::install()
{
    // A function-local static initializer runs once, and C++ makes its initialization thread-safe.
    static const bool installed = [] {
        QAccessible::installFactory(navigationItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void NavigationItemAccessible::setRole(QWidget *widget, QAccessible::Role role)
{
    // Installs the factory before tagging the widget, so the property always has a reader.
    install();
    widget->setProperty(kRoleProperty, int(role));
}

QString NavigationItemAccessible::text(QAccessible::Text t) const
{
    const auto *item = static_cast<const NavigationItem *>(widget());
    if (t == QAccessible::Name)
        return item->accessibleName().isEmpty() ? item->text() : item->accessibleName();
    return QAccessibleWidget::text(t);
}

QAccessible::State NavigationItemAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const auto *item = static_cast<const NavigationItem *>(widget());
    s.checkable = true;
    s.checked = item->isChecked();
    s.selectable = true;
    // Checked is also reported as selected, as suits a page tab in a tab list.
    s.selected = item->isChecked();
    return s;
}

QStringList NavigationItemAccessible::actionNames() const
{
    return QStringList {pressAction()} + QAccessibleWidget::actionNames();
}

void NavigationItemAccessible::doAction(const QString &actionName)
{
    // Press clicks the item, the same path as the mouse and Enter; other actions go to the base
    // class.
    if (actionName == pressAction())
        static_cast<NavigationItem *>(widget())->click();
    else
        QAccessibleWidget::doAction(actionName);
}
