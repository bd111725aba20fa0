/*
 * Gives a SheetDragHandle its accessible interface. A factory registered once with QAccessible
 * hands out a QAccessibleWidget subclass that asks the handle, on every query, whether it is
 * interactive and enabled. An interactive handle reads as a button whose press action clicks it.
 * Otherwise it is a graphic with no name, description or actions.
 */
#include "ui/widgets/surfaces/sheet_drag_handle_accessible.h"

#include "ui/widgets/surfaces/sheet_drag_handle.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class HandleAccessible : public QAccessibleWidget
{
public:
    explicit HandleAccessible(SheetDragHandle *handle)
        : QAccessibleWidget(handle, QAccessible::Button)
    { }

    QAccessible::Role role() const override
    {
        // Asked on each query, so a handle that switches between only painting and being
        // interactive is reported as it is now.
        return handle()->isInteractive() ? QAccessible::Button : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override
    {
        // What the handle's name and description promise only an interactive one keeps.
        if (!handle()->isInteractive() && (t == QAccessible::Name || t == QAccessible::Description))
            return {};
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        if (!handle()->isInteractive())
            return {};
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled interactive handle keeps the base actions but loses press.
        if (handle()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (!handle()->isInteractive())
            return;
        if (name == pressAction()) {
            if (handle()->isEnabled())
                handle()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }

private:
    SheetDragHandle *handle() const { return static_cast<SheetDragHandle *>(widget()); }
};

QAccessibleInterface *handleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SheetDragHandle"))
        return new HandleAccessible(static_cast<SheetDragHandle *>(object));
    return nullptr;
}

} // namespace

void SheetDragHandleAccessible::install()
{
    // The static's initializer runs only once however often install() is called, so the factory is
    // registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(handleFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
