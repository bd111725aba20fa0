#pragma once

#include "ui/style/value_animator.h"

#include <QList>
#include <QWidget>

// A row of equally wide pages swiped sideways: each page takes a share of the carousel's width
// (`viewportFraction`), pages stand `spacing` apart, and a swipe ends on the nearest page, the
// first page at the start. Dragging with the mouse or turning the wheel moves it.
class SnappingCarousel : public QWidget
{
    Q_OBJECT

public:
    explicit SnappingCarousel(QWidget *parent = nullptr);

    void addPage(QWidget *page);
    int count() const { return int(m_pages.size()); }
    QWidget *page(int index) const { return m_pages.value(index); }

    void setViewportFraction(qreal fraction);
    qreal viewportFraction() const { return m_fraction; }
    void setSpacing(int spacing);

    int currentIndex() const;
    // Moves to a page, animated unless told otherwise.
    void setCurrentIndex(int index, bool animate = true);
    // The page nearest to a scroll offset (what a swipe ending there settles on).
    int nearestIndex(qreal offset) const;
    qreal offset() const { return m_offset; }
    int pageWidth() const;

    static constexpr int kSnapMs = 300;

signals:
    void currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void setOffset(qreal offset);
    void placePages();
    qreal maxOffset() const;
    qreal offsetOf(int index) const;

    QList<QWidget *> m_pages;
    qreal m_fraction = 0.9;
    int m_spacing = 10;
    qreal m_offset = 0;
    int m_index = 0;
    bool m_dragging = false;
    qreal m_dragStartX = 0;
    qreal m_dragStartOffset = 0;
    // The offset while a swipe settles on its page.
    ValueAnimator m_snap;
};
