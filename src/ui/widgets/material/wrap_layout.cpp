/*
 * Places layout items in wrapping rows. doLayout walks the items once and starts a new row
 * whenever the next item would pass the right edge. It either only measures the total height (for
 * heightForWidth) or also sets each item's geometry (for setGeometry). Each row is buffered until
 * it is complete, so that vertical alignment inside the row and horizontal centring of the whole
 * row can use the row's final height and used width. sizeHint assumes everything fits on one row,
 * while minimumSize is only the largest single item plus margins.
 */
#include "ui/widgets/material/wrap_layout.h"

#include <QWidget>

WrapLayout::WrapLayout(QWidget *parent, int spacing, int runSpacing)
    : QLayout(parent)
    , m_spacing(spacing)
    , m_runSpacing(runSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// takeAt removes from the list, so taking index 0 until it returns null empties it; the layout
// owns its items and deletes each one.
WrapLayout::~WrapLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrapLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int WrapLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *WrapLayout::itemAt(int index) const
{
    // QList::value gives a null pointer for an index out of range, which is what QLayout expects
    // from itemAt.
    return m_items.value(index);
}

QLayoutItem *WrapLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations WrapLayout::expandingDirections() const
{
    return {};
}

bool WrapLayout::hasHeightForWidth() const
{
    return true;
}

int WrapLayout::heightForWidth(int width) const
{
    // Measure only: apply is false, so nothing moves, and the result includes the top and bottom
    // margins.
    return doLayout(QRect(0, 0, width, 0), false);
}

QSize WrapLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize WrapLayout::sizeHint() const
{
    // One row of everything.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        width += (width > 0 ? m_spacing : 0) + s.width();
        height = std::max(height, s.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void WrapLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int WrapLayout::doLayout(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // Right-to-left mirrors each row's x offsets from the right edge; rows still stack from the
    // top.
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    struct Placed
    {
        QLayoutItem *item;
        QSize size;
        int x;
    };
    QList<Placed> row;
    int y = area.top();
    int x = 0;
    int rowHeight = 0;
    auto flush = [&] {
        // Rows are positioned only in apply mode but are cleared either way. used is where the
        // last item ends, so for a width of 300 with 200 used, shift is 50 and the row is centred.
        if (apply && !row.isEmpty()) {
            const int used = row.last().x + row.last().size.width();
            const int shift = m_rowAlignment & Qt::AlignHCenter ? (area.width() - used) / 2 : 0;
            for (const Placed &p : row) {
                int top = y;
                if (m_rowAlignment & Qt::AlignVCenter)
                    top = y + (rowHeight - p.size.height()) / 2;
                else if (m_rowAlignment & Qt::AlignBottom)
                    top = y + rowHeight - p.size.height();
                // QRect's right() is inclusive, so right() + 1 is the true right edge, and the
                // item's left is measured back from it.
                const int left = rtl ? area.right() + 1 - shift - p.x - p.size.width()
                                     : area.left() + shift + p.x;
                p.item->setGeometry(QRect(QPoint(left, top), p.size));
            }
        }
        row.clear();
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        QSize s = item->sizeHint();
        // Height-for-width items are measured at the width they will actually get.
        if (item->hasHeightForWidth())
            s.setHeight(item->heightForWidth(std::min(s.width(), area.width())));
        // An item wider than the area is clamped to it (at least 1 pixel), so it takes a row of
        // its own instead of overflowing.
        s.setWidth(std::min(s.width(), std::max(1, area.width())));
        // Wrap only when the row already holds an item, so the first item of a row is always
        // placed. With width 100, spacing 8 and items 40 wide, the third item would start at 96
        // and end at 136, so it wraps.
        if (x > 0 && x + s.width() > area.width()) {
            flush();
            y += rowHeight + m_runSpacing;
            x = 0;
            rowHeight = 0;
        }
        row.append({item, s, x});
        x += s.width() + m_spacing;
        rowHeight = std::max(rowHeight, s.height());
    }
    // The loop flushes only when wrapping, so the last row is placed here.
    flush();
    const QMargins m = contentsMargins();
    // Height from rect's top to the bottom of the last row plus the bottom margin; with no visible
    // items it is just the two margins.
    return y + rowHeight - rect.top() + m.bottom();
}
