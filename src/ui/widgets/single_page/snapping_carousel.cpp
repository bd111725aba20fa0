/*
 * Lays its pages out in a horizontal strip, each pageWidth() wide and m_spacing apart. It moves
 * the strip by a scroll offset clamped between zero and the point where the last page's end meets
 * the far edge. setOffset is the one path that moves pages: dragging calls it directly, the snap
 * animation calls it on each frame, and a resize calls it with the current index's offset.
 * setCurrentIndex picks the target, then either animates to it or jumps. It emits
 * currentIndexChanged only when the index changes.
 */
#include "ui/widgets/single_page/snapping_carousel.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

SnappingCarousel::SnappingCarousel(QWidget *parent)
    : QWidget(parent)
{
    // Each animation frame goes through setOffset, so animated offsets are clamped just like
    // dragged ones.
    m_snap.setOnFrame([this] { setOffset(m_snap.value()); });
}

void SnappingCarousel::addPage(QWidget *page)
{
    page->setParent(this);
    m_pages << page;
    // Re-placing all pages gives the new page its geometry before it is shown.
    placePages();
    page->show();
}

void SnappingCarousel::setViewportFraction(qreal fraction)
{
    m_fraction = fraction;
    placePages();
    // Re-snaps without animation, because the page width and every page offset change with the
    // fraction.
    setCurrentIndex(m_index, false);
}

void SnappingCarousel::setSpacing(int spacing)
{
    m_spacing = spacing;
    placePages();
}

int SnappingCarousel::pageWidth() const
{
    // Width 400, fraction 0.9 and spacing 10 give floor(360) - 10 = 350. The result is never below
    // 1, so a step is never zero.
    return qMax(1, int(std::floor(width() * m_fraction)) - m_spacing);
}

qreal SnappingCarousel::offsetOf(int index) const
{
    // Index times one step, capped so the last pages stop where the strip ends. With a step of
    // 360, width 400 and 3 pages the cap is 670, so index 2 gives 670, not 720.
    return qMin(maxOffset(), qreal(index) * (pageWidth() + m_spacing));
}

qreal SnappingCarousel::maxOffset() const
{
    const qreal content = m_pages.size() * (pageWidth() + m_spacing) - m_spacing;
    // Zero when all the pages fit in the width.
    return qMax(qreal(0), content - width());
}

int SnappingCarousel::nearestIndex(qreal offset) const
{
    if (m_pages.isEmpty())
        return 0;
    const int step = pageWidth() + m_spacing;
    // Rounds to the nearest step and clamps to a valid index: 670 / 360 ≈ 1.86 rounds to 2.
    return qBound(0, int(std::lround(offset / step)), int(m_pages.size()) - 1);
}

int SnappingCarousel::currentIndex() const
{
    return m_index;
}

void SnappingCarousel::setCurrentIndex(int index, bool animate)
{
    // An empty carousel clamps to index 0.
    index = qBound(0, index, qMax(0, int(m_pages.size()) - 1));
    const qreal target = offsetOf(index);
    // A hidden carousel jumps straight to the target.
    if (animate && isVisible()) {
        m_snap.run(m_offset, target, kSnapMs, QEasingCurve::OutCubic);
    } else {
        m_snap.stop();
        setOffset(target);
    }
    // m_index changes as soon as the move starts, not when the animation ends.
    if (index != m_index) {
        m_index = index;
        emit currentIndexChanged(index);
    }
}

void SnappingCarousel::setOffset(qreal offset)
{
    m_offset = qBound(qreal(0), offset, maxOffset());
    placePages();
}

void SnappingCarousel::placePages()
{
    const int w = pageWidth();
    // In right-to-left layouts the strip is mirrored: x is measured from the right edge, so page 0
    // sits at the right.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_pages.size(); ++i) {
        const int x = int(std::lround(i * (w + m_spacing) - m_offset));
        m_pages[i]->setGeometry(rtl ? width() - x - w : x, 0, w, height());
    }
}

void SnappingCarousel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // After a resize, the pages snap to the current index at the new width, without animation.
    setOffset(offsetOf(m_index));
}

void SnappingCarousel::mousePressEvent(QMouseEvent *event)
{
    // Stops any snap so the drag starts from the offset currently shown.
    m_snap.stop();
    m_dragging = true;
    m_dragStartX = event->position().x();
    m_dragStartOffset = m_offset;
}

void SnappingCarousel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const qreal dx = event->position().x() - m_dragStartX;
    // In left-to-right layouts, dragging right lowers the offset; in right-to-left layouts it
    // raises it. Either way, the pages follow the pointer.
    setOffset(m_dragStartOffset + (layoutDirection() == Qt::RightToLeft ? dx : -dx));
}

void SnappingCarousel::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // On release, the carousel snaps to the nearest page, animated.
    setCurrentIndex(nearestIndex(m_offset));
}

void SnappingCarousel::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (delta.x() == 0) {
        event->ignore(); // vertical turns scroll the page
        return;
    }
    // A negative horizontal delta moves to the next page and a positive one to the previous page,
    // one page per event; setCurrentIndex clamps the result.
    setCurrentIndex(m_index + (delta.x() < 0 ? 1 : -1));
}
