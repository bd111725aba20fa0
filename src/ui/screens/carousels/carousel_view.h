#pragma once

#include "ui/style/value_animator.h"

#include <QList>
#include <QRectF>
#include <QWidget>
#include <functional>

// A horizontally scrolling row of items painted by a delegate, in one of two layouts:
// - weighted: the visible items share the whole width by flexible weights (for example 1, 7, 1);
//   while scrolling, each item's share moves smoothly toward its neighbour slot's. When the
//   largest weight is consumed, every item (the first and last too) can reach the largest slot;
// - uncontained: items of a fixed extent; an item leaving at the start first shrinks down to the
//   shrink extent, then slides out.
// Items are rounded (28) with 4 of padding around each. It scrolls by drag, horizontal wheel
// (or Shift+wheel) and the arrow keys; with item snapping it settles on whole items. A click on
// an item (a press without a drag) brings it into the largest slot (the start, uncontained).
// For assistive technology it is a list of its items, each named by its text (or its place in
// the row) and pressed as a click presses it; the arrow keys tell it of the item they move to.
class CarouselView : public QWidget
{
    Q_OBJECT

public:
    using ItemPainter = std::function<void(QPainter &painter, int index, const QRectF &rect)>;

    static constexpr qreal kItemPadding = 4;
    static constexpr qreal kItemRadius = 28;
    static constexpr int kSnapMs = 300;

    CarouselView(int itemCount, ItemPainter painter, QWidget *parent = nullptr);

    void setFlexWeights(const QList<qreal> &weights, bool consumeMaxWeight = true);
    void setUncontained(qreal itemExtent, qreal shrinkExtent);
    void setItemSnapping(bool snapping) { m_snapping = snapping; }

    int itemCount() const { return m_count; }
    bool isWeighted() const { return !m_weights.isEmpty(); }

    // Scroll position: in items for the weighted layout (the item in the first slot, fractional
    // while between items), in pixels for the uncontained one.
    qreal position() const { return m_position.value(); }
    qreal minPosition() const;
    qreal maxPosition() const;
    void setPosition(qreal position);
    // Scrolls so that item `index` takes the first slot (weighted) or the start (uncontained).
    void animateToItem(int index);
    // Scrolls so that item `index` takes the largest slot (weighted) or the start (uncontained),
    // as far as the row allows.
    void showItem(int index);
    // The item in the largest slot (weighted) or at the start (uncontained) once settled.
    int currentItem() const;

    // What an item is called: its text, for items that show one. Without a namer, or where it
    // returns nothing, an item is called by its place ("Item 3 of 20").
    using ItemNamer = std::function<QString(int index)>;
    void setItemNamer(ItemNamer namer) { m_namer = std::move(namer); }
    QString itemName(int index) const;
    // The item drawn under `point` (widget coordinates), or -1.
    int itemAt(const QPointF &point) const;

    // Where item `index` is drawn now (before its padding); empty when it is out of view.
    QRectF itemRect(int index) const;
    // The items in view, in order, with their rectangles.
    QList<QPair<int, QRectF>> visibleItems() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qreal pixelsPerStep() const;
    void scrollByPixels(qreal pixels);
    void settle();
    // Moves one item toward the end (1) or the start (-1) of the reading direction.
    void stepBy(int direction);
    qreal clamped(qreal position) const;
    int largestSlot() const;

    int m_count;
    ItemPainter m_painter;
    ItemNamer m_namer;
    QList<qreal> m_weights;
    bool m_consumeMaxWeight = true;
    qreal m_itemExtent = 0;
    qreal m_shrinkExtent = 0;
    bool m_snapping = false;
    ValueAnimator m_position;
    bool m_dragging = false;
    qreal m_dragLastX = 0;
    qreal m_dragDistance = 0;
};
