#pragma once

#include "ui/style/value_animator.h"
#include "ui/widgets/navigation/navigation_destination.h"

#include <QAccessible>
#include <QList>
#include <QWidget>

class NavigationItem;
class QPainterPath;

// The common part of the navigation components that choose one of several destinations (tab
// bar, navigation bar, bottom navigation bar, navigation rail, drawer destinations): one
// focusable NavigationItem per destination, the current index, and the selection animation that
// the painting reads. Clicking an item or pressing Space or Enter on it selects it.
class DestinationBar : public QWidget
{
    Q_OBJECT

public:
    void setDestinations(const QList<NavigationDestination> &destinations);
    int count() const { return int(m_destinations.size()); }
    const NavigationDestination &destination(int index) const { return m_destinations.at(index); }
    NavigationItem *item(int index) const { return m_items.value(index); }

    int currentIndex() const { return m_current; }
    // Selects a destination; the change animates.
    void setCurrentIndex(int index);

    // The selection animation: the index selected before the current one (-1 when none) and
    // the progress from it to the current one, 0 to 1.
    int previousIndex() const { return m_previous; }
    qreal selectionProgress() const { return m_progress.value(); }

signals:
    void currentChanged(int index);

protected:
    DestinationBar(QAccessible::Role barRole, QAccessible::Role itemRole,
                   Qt::Orientation orientation, QWidget *parent);

    // Places the items (placeItem) for the current size.
    virtual void layoutItems() = 0;
    virtual int selectionDurationMs() const { return 250; }

    // Positions an item given in left-to-right coordinates, mirrored right-to-left.
    void placeItem(int index, const QRectF &leftToRight);
    // Bars along the width: destination `index`'s equal share of the width below `top`
    // (left-to-right), and every item placed in its share.
    QRectF equalCell(int index, int top) const;
    void placeInEqualCells(int top);
    QRectF mirrored(const QRectF &leftToRight) const;
    bool isRightToLeft() const { return layoutDirection() == Qt::RightToLeft; }

    // How selected a destination looks now: 1 for the current one once the animation ended,
    // 0 for the others, in between while the selection moves.
    qreal selectedness(int index) const;
    static QColor mix(const QColor &from, const QColor &to, qreal t);

    // The hover, focus and press layer and the splashes of item `index` inside `shape`, and its
    // focus ring around `ring` when focus came by keyboard (bar coordinates).
    void paintItemFeedback(QPainter &painter, int index, const QPainterPath &shape,
                           const QColor &content, const QRectF &ring, qreal ringRadius) const;

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void syncChecked();

    QAccessible::Role m_itemRole;
    Qt::Orientation m_orientation;
    QList<NavigationDestination> m_destinations;
    QList<NavigationItem *> m_items;
    int m_current = 0;
    int m_previous = -1;
    ValueAnimator m_progress {1.0};
};
