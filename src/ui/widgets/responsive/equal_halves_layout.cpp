/*
 * Places up to two items in halves of identical width: halfOf() gives each half and leaves the
 * spare pixel in the gap. Size hints assume every non-empty item may need a whole half, so they
 * double the widest item and add one gap. heightForWidth() measures each item at the half width,
 * and setGeometry() places only the first two items at the top of their halves, mirrored by the
 * parent's direction.
 */
#include "ui/widgets/responsive/equal_halves_layout.h"

#include <QStyle>
#include <QWidget>

EqualHalvesLayout::EqualHalvesLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

EqualHalvesLayout::~EqualHalvesLayout()
{
    while (!m_items.isEmpty())
        delete m_items.takeFirst();
}

int EqualHalvesLayout::halfOf(int width, int spacing)
{
    // Integer division drops the odd pixel into the gap: width 101 with spacing 10 gives 45 per
    // half and a gap of 11; widths below the spacing give 0.
    return qMax(0, (width - spacing) / 2);
}

void EqualHalvesLayout::addItem(QLayoutItem *item)
{
    m_items << item;
}

QLayoutItem *EqualHalvesLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *EqualHalvesLayout::takeAt(int index)
{
    // Out-of-range indexes return null rather than touching the list.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int EqualHalvesLayout::count() const
{
    return int(m_items.size());
}

// Shared by sizeHint() and minimumSize() through a member pointer; hidden (empty) items are
// skipped, so a widest item of 120x40 with spacing 8 gives 248x40.
QSize EqualHalvesLayout::combine(QSize (QLayoutItem::*size)() const) const
{
    QSize widest(0, 0);
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            widest = widest.expandedTo((item->*size)());
    }
    const QMargins m = contentsMargins();
    // A negative spacing counts as no gap, as in halfOf().
    return {2 * widest.width() + qMax(0, spacing()) + m.left() + m.right(),
            widest.height() + m.top() + m.bottom()};
}

QSize EqualHalvesLayout::sizeHint() const
{
    return combine(&QLayoutItem::sizeHint);
}

QSize EqualHalvesLayout::minimumSize() const
{
    return combine(&QLayoutItem::minimumSize);
}

Qt::Orientations EqualHalvesLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool EqualHalvesLayout::hasHeightForWidth() const
{
    for (const QLayoutItem *item : m_items) {
        if (item->hasHeightForWidth())
            return true;
    }
    return false;
}

int EqualHalvesLayout::heightOf(const QLayoutItem *item, int width) const
{
    const int height
        = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    // An item's height-for-width answer, or its hinted height, is clamped into its own minimum and
    // maximum.
    return qBound(item->minimumSize().height(), height, item->maximumSize().height());
}

int EqualHalvesLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    // The tallest item measured at the half it would get sets the height.
    const int half = halfOf(width - m.left() - m.right(), qMax(0, spacing()));
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            height = qMax(height, heightOf(item, half));
    }
    return height + m.top() + m.bottom();
}

void EqualHalvesLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const int half = halfOf(inner.width(), qMax(0, spacing()));
    const Qt::LayoutDirection direction
        = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    for (qsizetype i = 0; i < m_items.size() && i < 2; ++i) {
        QLayoutItem *item = m_items[i];
        // The second half ends at the right edge: inner width 101 with half 45 puts it at x 56, an
        // 11-pixel gap.
        const int x = i == 0 ? inner.left() : inner.right() + 1 - half;
        const int height = qMin(heightOf(item, half), inner.height());
        item->setGeometry(
            QStyle::visualRect(direction, inner, QRect(x, inner.top(), half, height)));
    }
}
