/*
 * Implements focusable, checkable navigation buttons that paint nothing themselves. keyPressEvent
 * turns arrow, Home and End keys into focus moves among the visible, enabled NavigationItem
 * siblings, and turns Enter and Return into a click. paintFeedback lets the owning component draw
 * an item's state layer, ink splashes and focus ring in the owner's coordinates. The constructor
 * registers the accessibility factory and attaches the ink controller.
 */
#include "ui/widgets/navigation/navigation_item.h"

#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_item_accessible.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

NavigationItem::NavigationItem(QAccessible::Role role, Qt::Orientation orientation, QWidget *parent)
    : QAbstractButton(parent)
    , m_role(role)
    , m_orientation(orientation)
{
    NavigationItemAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setCheckable(true);
    // Checkable but not auto-exclusive, so the owning component alone decides which item is
    // checked.
    setAutoExclusive(false);
    InkController::attach(this);
}

void NavigationItem::paintEvent(QPaintEvent *) { }

void NavigationItem::keyPressEvent(QKeyEvent *event)
{
    const bool horizontal = m_orientation == Qt::Horizontal;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!horizontal) {
            event->ignore(); // not along this component: for the parent to use
            return;
        }
        // Right moves forward in left-to-right layouts; in right-to-left the comparison flips,
        // giving Right → −1 and Left → +1.
        focusSibling((event->key() == Qt::Key_Right) != rtl ? 1 : -1, false);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (horizontal) {
            event->ignore();
            return;
        }
        focusSibling(event->key() == Qt::Key_Down ? 1 : -1, false);
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        focusSibling(event->key() == Qt::Key_End ? 1 : -1, true);
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Disabled items ignore Enter and Return; every other key, Space included, goes on to the
        // base class.
        if (isEnabled())
            click();
        return;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(event);
}

void NavigationItem::focusSibling(int step, bool toEnd)
{
    QList<NavigationItem *> items;
    // Siblings are taken in their parent's child order; hidden or disabled ones are skipped, so
    // focus jumps over them.
    for (QObject *child : parent()->children()) {
        auto *item = qobject_cast<NavigationItem *>(child);
        if (item && item->isVisibleTo(parentWidget()) && item->isEnabled())
            items.append(item);
    }
    if (items.isEmpty())
        return;
    // If this item is not in the list, here is −1, so a forward step lands on index 0.
    const int here = items.indexOf(this);
    const int target = toEnd ? (step > 0 ? items.size() - 1 : 0)
                             : std::clamp(here + step, 0, int(items.size()) - 1);
    // Uses a keyboard focus reason that matches the direction of the move.
    items.at(target)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void NavigationItem::paintFeedback(QPainter &painter, const QPainterPath &shape,
                                   const QColor &content, const QRectF &ring, qreal ringRadius,
                                   const QRectF &bounds) const
{
    // Disabled items get no feedback at all.
    if (!isEnabled())
        return;
    QStyleOption option;
    option.initFrom(this);
    StateLayer::paint(painter, shape, content, InkController::levelsFor(this, &option));
    if (const InkController *ink = InkController::of(this); ink && ink->hasSplashes()) {
        painter.save();
        // Splashes are kept in the item's own coordinates, so the painter moves by the item's
        // position and the shape moves back by the same amount.
        painter.translate(pos());
        ink->paintSplashes(painter, shape.translated(-QPointF(pos())), content);
        painter.restore();
    }
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, ring, ringRadius, bounds,
                         Theme::current().colorScheme.secondary());
}
