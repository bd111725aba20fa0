#include "ui/screens/carousels/carousel_view_accessible.h"

#include "ui/screens/carousels/carousel_view.h"
#include "ui/widgets/material/painted_item_accessible.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace {

// One item of the row, painted by the view.
class CarouselItemAccessible : public PaintedItemAccessible<CarouselView>
{
public:
    CarouselItemAccessible(CarouselView *view, int index)
        : PaintedItemAccessible(view, index)
    { }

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
        s.offscreen = owner()->itemRect(index()).isEmpty();
        s.focused = owner()->hasFocus() && owner()->currentItem() == index();
        s.disabled = !owner()->isEnabled();
        return s;
    }

private:
    void press() override { owner()->showItem(index()); }
};

class CarouselAccessible : public QAccessibleWidget
{
public:
    explicit CarouselAccessible(CarouselView *view)
        : QAccessibleWidget(view, QAccessible::List)
    { }
    ~CarouselAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The items come after the view's own widgets (it has none by default).
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + view()->itemCount();
    }
    QAccessibleInterface *child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const int item = index - own;
        if (item < 0 || item >= view()->itemCount())
            return nullptr;
        auto it = m_items.constFind(item);
        if (it == m_items.constEnd())
            it = m_items.insert(
                item,
                QAccessible::registerAccessibleInterface(new CarouselItemAccessible(view(), item)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return QAccessibleWidget::childCount() + it.key();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int item = view()->itemAt(view()->mapFromGlobal(QPoint(x, y)));
        return item >= 0 ? child(QAccessibleWidget::childCount() + item) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const int item = view()->currentItem();
        if (view()->hasFocus() && item >= 0)
            return child(QAccessibleWidget::childCount() + item);
        return QAccessibleWidget::focusChild();
    }

private:
    CarouselView *view() const { return static_cast<CarouselView *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_items;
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
    static const bool installed = [] {
        QAccessible::installFactory(carouselFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void CarouselViewAccessible::currentItemChanged(CarouselView *view)
{
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface *item = iface ? iface->focusChild() : nullptr;
    const int index = item ? iface->indexOfChild(item) : -1;
    if (index < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(index);
    AccessibleState::send(&event);
}
