/*
 * Exposes a CarouselView to assistive technology as a list with one child per item, each built on
 * the view's own item rectangle, name and current item. install() registers, once, a factory that
 * builds the list interface for CarouselView objects. currentItemChanged() sends a focus event for
 * the focused child when the keys move the row.
 */
#include "ui/screens/carousels/carousel_view_accessible.h"

#include "ui/screens/carousels/carousel_view.h"
#include "ui/widgets/material/painted_item_accessible.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAccessible>

namespace {

// One item of the row, painted by the view.
class CarouselItemAccessible : public PaintedItemAccessible<CarouselView>
{
public:
    CarouselItemAccessible(CarouselView *view, int index)
        : PaintedItemAccessible(view, index)
    { }

    // An item is valid only while its view exists and its index is below the view's item count.
    bool isValid() const override { return owner() && index() < owner()->itemCount(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return owner()->itemName(index());
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = owner()->itemRect(index()).toAlignedRect();
        if (local.isEmpty())
            return {};
        // itemRect is in widget coordinates, while assistive technology expects screen
        // coordinates.
        return QRect(owner()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        // Off screen whenever the item is scrolled out of the visible rectangles.
        s.offscreen = owner()->itemRect(index()).isEmpty();
        s.focused = owner()->hasFocus() && owner()->currentItem() == index();
        s.disabled = !owner()->isEnabled();
        return s;
    }

private:
    // Pressing does what a click does: it brings the item into the largest slot.
    void press() override { owner()->showItem(index()); }
};

class CarouselAccessible : public PaintedItemsOwnerAccessible<CarouselView, CarouselItemAccessible>
{
public:
    explicit CarouselAccessible(CarouselView *view)
        : PaintedItemsOwnerAccessible(view, QAccessible::List)
    { }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates and is mapped into the view before hit testing.
        const int item = owner()->itemAt(owner()->mapFromGlobal(QPoint(x, y)));
        return item >= 0 ? itemInterface(item) : nullptr;
    }

protected:
    // The items come after the view's own widgets (it has none by default).
    int itemCount() const override { return owner()->itemCount(); }
    int focusedItem() const override { return owner()->currentItem(); }
};

QAccessibleInterface *carouselFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CarouselView"))
        return new CarouselAccessible(static_cast<CarouselView *>(object));
    return nullptr;
}

} // namespace

void CarouselViewAccessible::install()
{
    // The static's initializer runs only once, so the factory is never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(carouselFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void CarouselViewAccessible::currentItemChanged(CarouselView *view)
{
    // Nothing is sent while no assistive client is active or while the view lacks keyboard focus.
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface *item = iface ? iface->focusChild() : nullptr;
    // The event reports the focus child by its index; with no focus child there is nothing to
    // announce.
    const int index = item ? iface->indexOfChild(item) : -1;
    if (index < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(index);
    AccessibleState::send(&event);
}
