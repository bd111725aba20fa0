/*
 * Holds the state shared by the destination widgets: the destination list, one NavigationItem per
 * destination, the current and previous index, and a progress animator. setDestinations rebuilds
 * the items. A click calls setCurrentIndex, which records the previous index, runs the progress
 * from 0 to 1, lays out again and emits currentChanged. Subclasses read selectedness while
 * painting, and they place items through placeItem, which mirrors for right-to-left.
 */
#include "ui/widgets/navigation/destination_bar.h"

#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_item.h"
#include "ui/widgets/navigation/navigation_item_accessible.h"
#include "ui/widgets/navigation/theme_follower.h"

#include <QEvent>

DestinationBar::DestinationBar(QAccessible::Role barRole, QAccessible::Role itemRole,
                               Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_itemRole(itemRole)
    , m_orientation(orientation)
{
    NavigationItemAccessible::setRole(this, barRole);
    // Each animation frame repaints, so selectedness changes become visible.
    m_progress.setOnFrame([this] { update(); });
    ThemeFollower::attach(this, [this] { layoutItems(); });
}

void DestinationBar::setDestinations(const QList<NavigationDestination> &destinations)
{
    // All old items are deleted and rebuilt, so each click handler's captured index always matches
    // its item.
    qDeleteAll(m_items);
    m_items.clear();
    m_destinations = destinations;
    for (int i = 0; i < destinations.size(); ++i) {
        auto *item = new NavigationItem(m_itemRole, m_orientation, this);
        item->setText(destinations.at(i).label);
        item->setToolTip(destinations.at(i).label);
        connect(item, &NavigationItem::clicked, this, [this, i] {
            setCurrentIndex(i);
            // Syncs again because setCurrentIndex returns early when the clicked item is already
            // current. That early return would leave the clicked item's checked state unsynced.
            syncChecked();
        });
        item->show();
        m_items.append(item);
    }
    // Keeps the old selection when it still fits. For example, index 4 with three new destinations
    // becomes 2, and an empty list gives 0.
    m_current = std::clamp(m_current, 0, std::max(0, count() - 1));
    // No animation after a reset: with no previous index and progress 1, the current destination
    // is fully selected at once.
    m_previous = -1;
    m_progress.setValue(1.0);
    syncChecked();
    updateGeometry();
    layoutItems();
    update();
}

void DestinationBar::setCurrentIndex(int index)
{
    // Out-of-range and unchanged indexes are ignored and emit nothing.
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_previous = m_current;
    m_current = index;
    syncChecked();
    // Linear over selectionDurationMs: 250 by default, 200 in the bottom navigation bar.
    m_progress.run(0.0, 1.0, selectionDurationMs(), QEasingCurve::Linear);
    layoutItems();
    emit currentChanged(index);
}

void DestinationBar::syncChecked()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setChecked(i == m_current);
}

QRectF DestinationBar::mirrored(const QRectF &r) const
{
    if (!isRightToLeft())
        return r;
    // Mirrors across the widget width: with width 300, a rect spanning 0 to 100 becomes 200 to
    // 300.
    return QRectF(width() - r.right(), r.top(), r.width(), r.height());
}

QRectF DestinationBar::equalCell(int index, int top) const
{
    // With no destinations the width is 0, avoiding a division by zero.
    const qreal w = count() ? width() / qreal(count()) : 0;
    return QRectF(index * w, top, w, height() - top);
}

void DestinationBar::placeInEqualCells(int top)
{
    for (int i = 0; i < count(); ++i)
        placeItem(i, equalCell(i, top));
}

void DestinationBar::placeItem(int index, const QRectF &leftToRight)
{
    if (NavigationItem *it = item(index))
        it->setGeometry(mirrored(leftToRight).toAlignedRect());
}

qreal DestinationBar::selectedness(int index) const
{
    // For example, progress 0.3 gives the current index 0.3 and the previous one 0.7.
    const qreal p = m_progress.value();
    if (index == m_current)
        return p;
    if (index == m_previous)
        return 1.0 - p;
    return 0.0;
}

QColor DestinationBar::mix(const QColor &from, const QColor &to, qreal t)
{
    // Values at or past the ends return the end colour unchanged. Otherwise each channel, alpha
    // included, is interpolated in floating point.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

void DestinationBar::paintItemFeedback(QPainter &painter, int index, const QPainterPath &shape,
                                       const QColor &content, const QRectF &ring,
                                       qreal ringRadius) const
{
    if (NavigationItem *it = item(index))
        it->paintFeedback(painter, shape, content, ring, ringRadius, QRectF(rect()));
}

void DestinationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

void DestinationBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A font change can alter item sizes, so items are placed again as for a direction change.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        layoutItems();
}
