/*
 * Lays out and paints a row of items from one scroll position held in a ValueAnimator: whole or
 * fractional items in the weighted layout, pixels in the uncontained one. visibleItems() turns
 * that position into item rectangles, which painting, hit testing and accessibility all reuse.
 * Drag, wheel and keys move the position through clamped(), which bounds it by minPosition() and
 * maxPosition(). When snapping is on, settle() or stepBy() animate it to whole items.
 */
#include "ui/screens/carousels/carousel_view.h"

#include "core/localization.h"
#include "ui/screens/carousels/carousel_view_accessible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

CarouselView::CarouselView(int itemCount, ItemPainter painter, QWidget *parent)
    : QWidget(parent)
    , m_count(std::max(0, itemCount))
    , m_painter(std::move(painter))
{
    CarouselViewAccessible::install();
    // Each animation frame only schedules a repaint; the layout is recomputed from the current
    // position when painting.
    m_position.setOnFrame([this] { update(); });
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CarouselView::setFlexWeights(const QList<qreal> &weights, bool consumeMaxWeight)
{
    m_weights = weights;
    m_consumeMaxWeight = consumeMaxWeight;
    // Changing the weights restarts at the lowest position, which puts the first item in the
    // largest slot when the largest weight is consumed.
    m_position.setValue(minPosition());
    update();
}

void CarouselView::setUncontained(qreal itemExtent, qreal shrinkExtent)
{
    m_weights.clear();
    m_itemExtent = itemExtent;
    // The shrink extent is capped at the item extent, so a leaving item never grows.
    m_shrinkExtent = std::min(shrinkExtent, itemExtent);
    m_position.setValue(0);
    update();
}

qreal CarouselView::minPosition() const
{
    if (!isWeighted() || !m_consumeMaxWeight)
        return 0;
    // The first item may move into the largest slot.
    const auto largest = std::max_element(m_weights.begin(), m_weights.end());
    // With weights {1, 7, 1} the largest weight is slot 1, so the minimum is -1 and item 0 can sit
    // in the wide middle slot.
    return -qreal(largest - m_weights.begin());
}

qreal CarouselView::maxPosition() const
{
    if (isWeighted()) {
        const int slotCount = int(m_weights.size());
        if (m_consumeMaxWeight) {
            const auto largest = std::max_element(m_weights.begin(), m_weights.end());
            // With six items and the largest slot at 1, the maximum is 6 - 1 - 1 = 4, which puts
            // item 5 in the largest slot; the max keeps it from falling below the minimum when
            // items are few.
            return std::max(minPosition(), qreal(m_count - 1 - (largest - m_weights.begin())));
        }
        // Without consumption the row stops when the last item fills the last slot: 20 items over
        // 5 slots give a maximum of 15.
        return std::max<qreal>(0, m_count - slotCount);
    }
    // Uncontained, the row scrolls until its last pixel meets the far edge, or not at all when
    // everything fits.
    return std::max<qreal>(0, m_count * m_itemExtent - width());
}

qreal CarouselView::clamped(qreal position) const
{
    return std::clamp(position, minPosition(), maxPosition());
}

void CarouselView::setPosition(qreal position)
{
    m_position.setValue(clamped(position));
    update();
}

void CarouselView::animateToItem(int index)
{
    const qreal target = isWeighted() ? qreal(index) : index * m_itemExtent;
    m_position.animateTo(clamped(target), kSnapMs);
}

int CarouselView::largestSlot() const
{
    if (!isWeighted())
        return 0;
    return int(std::max_element(m_weights.begin(), m_weights.end()) - m_weights.begin());
}

void CarouselView::showItem(int index)
{
    if (index < 0 || index >= m_count)
        return;
    const qreal target = isWeighted() ? qreal(index - largestSlot()) : index * m_itemExtent;
    m_position.animateTo(clamped(target), kSnapMs);
}

int CarouselView::currentItem() const
{
    if (m_count == 0)
        return -1;
    // While animating, the target counts as current, so repeated key presses build on where the
    // row is heading.
    const qreal pos = m_position.isRunning() ? m_position.target() : m_position.value();
    const qreal first = isWeighted() ? pos : (m_itemExtent > 0 ? pos / m_itemExtent : 0);
    // The first slot's item plus the largest slot's index: position 2.4 with weights {1, 7, 1}
    // rounds to 2, giving item 3.
    const int item = int(std::round(first)) + largestSlot();
    return std::clamp(item, 0, m_count - 1);
}

QString CarouselView::itemName(int index) const
{
    QString name = m_namer ? m_namer(index) : QString();
    if (name.trimmed().isEmpty())
        name = trKey("common.itemOf", {QString::number(index + 1), QString::number(m_count)});
    return name;
}

int CarouselView::itemAt(const QPointF &point) const
{
    for (const auto &[index, rect] : visibleItems()) {
        if (rect.contains(point))
            return index;
    }
    return -1;
}

QList<QPair<int, QRectF>> CarouselView::visibleItems() const
{
    QList<QPair<int, QRectF>> items;
    const qreal w = width();
    const qreal h = height();
    if (m_count == 0 || w <= 0)
        return items;
    const qreal pos = m_position.value();
    if (isWeighted()) {
        // Item j sits in slot k = j - floor(pos); between two positions its weight moves from
        // its slot's toward the previous slot's (the first slot's item shrinks away).
        const int first = int(std::floor(pos));
        const qreal f = pos - first;
        const int slotCount = int(m_weights.size());
        auto slotWeight = [&](int k) {
            return k >= 0 && k < slotCount ? m_weights[k] : 0.0;
        };
        QList<QPair<int, qreal>> shares;
        qreal total = 0;
        // k runs up to slotCount inclusive so that the item entering at the end, which takes f of
        // the last slot's weight, shows while scrolling.
        for (int k = 0; k <= slotCount; ++k) {
            const int j = first + k;
            if (j < 0 || j >= m_count)
                continue;
            // With {1, 7, 1} at position 0.5 the shares are 0.5, 4, 4 and 0.5. They sum to the
            // total weight unless items past the row's ends are skipped, and dividing by the total
            // still fills the whole width.
            const qreal weight = slotWeight(k) * (1 - f) + slotWeight(k - 1) * f;
            if (weight <= 0)
                continue;
            shares.append({j, weight});
            total += weight;
        }
        qreal x = 0;
        for (const auto &[index, weight] : shares) {
            const qreal extent = w * weight / total;
            items.append({index, QRectF(x, 0, extent, h)});
            x += extent;
        }
    } else {
        for (int k = 0; k < m_count; ++k) {
            const qreal x = k * m_itemExtent - pos;
            if (x >= w)
                break;
            if (x + m_itemExtent <= 0)
                continue;
            // Leaving at the start: shrink to the shrink extent, then slide out.
            const qreal extent = x < 0 ? std::max(x + m_itemExtent, m_shrinkExtent) : m_itemExtent;
            const qreal left = x < 0 ? x + m_itemExtent - extent : x;
            if (left + extent <= 0)
                continue;
            items.append({k, QRectF(left, 0, extent, h)});
        }
    }
    if (layoutDirection() == Qt::RightToLeft) {
        // Right to left, each rectangle is mirrored across the widget's width, so the first item
        // sits at the right.
        for (auto &item : items)
            item.second.moveLeft(w - item.second.right());
    }
    return items;
}

QRectF CarouselView::itemRect(int index) const
{
    for (const auto &[i, rect] : visibleItems()) {
        if (i == index)
            return rect;
    }
    return {};
}

void CarouselView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto &[index, slot] : visibleItems()) {
        const QRectF rect = slot.adjusted(kItemPadding, kItemPadding, -kItemPadding, -kItemPadding);
        if (rect.width() < 1 || rect.height() < 1)
            continue;
        // The radius is capped at half the rectangle's size, so a slot narrower than 56 becomes a
        // pill shape.
        const qreal radius = std::min({kItemRadius, rect.width() / 2, rect.height() / 2});
        QPainterPath shape;
        shape.addRoundedRect(rect, radius, radius);
        p.save();
        p.setClipPath(shape);
        m_painter(p, index, rect);
        p.restore();
    }
}

qreal CarouselView::pixelsPerStep() const
{
    if (!isWeighted())
        return 1;
    // One item of scrolling moves the largest slot's width.
    qreal total = 0;
    for (qreal w : m_weights)
        total += w;
    const qreal largest = *std::max_element(m_weights.begin(), m_weights.end());
    // At 900 wide with weights {1, 7, 1}, one item of position is 900 × 7 / 9 = 700 pixels of
    // drag.
    return std::max<qreal>(1, width() * largest / std::max<qreal>(total, 1));
}

void CarouselView::scrollByPixels(qreal pixels)
{
    // Right to left, the same pointer movement moves the position the other way.
    if (layoutDirection() == Qt::RightToLeft)
        pixels = -pixels;
    m_position.setValue(clamped(m_position.value() + pixels / pixelsPerStep()));
    update();
}

void CarouselView::settle()
{
    if (!m_snapping)
        return;
    const qreal pos = m_position.value();
    const qreal step = isWeighted() ? 1 : m_itemExtent;
    if (step <= 0)
        return;
    const qreal target = clamped(std::round(pos / step) * step);
    // Adding 1 to both sides keeps the fuzzy comparison meaningful near zero; an item already in
    // place starts no animation.
    if (!qFuzzyCompare(target + 1, pos + 1))
        m_position.animateTo(target, kSnapMs);
}

void CarouselView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Stopping the animation first makes the drag continue from where the row is shown now.
    m_position.stop();
    m_dragging = true;
    m_dragLastX = event->position().x();
    m_dragDistance = 0;
    setCursor(Qt::ClosedHandCursor);
}

void CarouselView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const qreal x = event->position().x();
    scrollByPixels(m_dragLastX - x);
    // Absolute steps are summed, so a drag back and forth still counts as a drag and not as a
    // click.
    m_dragDistance += std::abs(x - m_dragLastX);
    m_dragLastX = x;
}

void CarouselView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    unsetCursor();
    // A press that did not drag is a click on the item under it.
    if (m_dragDistance < QApplication::startDragDistance()) {
        if (const int item = itemAt(event->position()); item >= 0) {
            // Returning here skips settle(), since showItem already animates to a whole item.
            showItem(item);
            return;
        }
    }
    settle();
}

void CarouselView::wheelEvent(QWheelEvent *event)
{
    // Plain vertical wheel turns belong to the page around the carousel.
    QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() : event->pixelDelta();
    // Shift turns a vertical wheel into a horizontal one, keeping the horizontal delta when there
    // is no vertical one.
    if (event->modifiers() & Qt::ShiftModifier)
        delta = QPoint(delta.y() ? delta.y() : delta.x(), 0);
    if (delta.x() == 0) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_snapping) {
        // Each turn moves one whole item.
        stepBy(delta.x() < 0 ? 1 : -1);
        return;
    }
    m_position.stop();
    scrollByPixels(-delta.x());
}

void CarouselView::stepBy(int direction)
{
    if (layoutDirection() == Qt::RightToLeft)
        direction = -direction;
    const qreal step = isWeighted() ? 1 : m_itemExtent;
    if (step <= 0)
        return;
    const qreal base = m_position.isRunning() ? m_position.target() : m_position.value();
    // Rounding the base first lands on whole items: stepping forward from position 2.4 goes to 3,
    // not 3.4.
    m_position.animateTo(clamped(std::round(base / step) * step + direction * step), kSnapMs);
}

void CarouselView::keyPressEvent(QKeyEvent *event)
{
    int direction = 0;
    if (event->key() == Qt::Key_Right)
        direction = 1;
    else if (event->key() == Qt::Key_Left)
        direction = -1;
    if (direction == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int before = currentItem();
    stepBy(direction);
    // At the row's ends the step is clamped away, so the current item stays the same and nothing
    // is announced.
    if (currentItem() != before)
        CarouselViewAccessible::currentItemChanged(this);
}

void CarouselView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The uncontained maximum depends on the width, so after a resize the position must be clamped
    // again.
    m_position.setValue(clamped(m_position.value()));
}
