#pragma once

#include "ui/widgets/navigation/destination_bar.h"

// The Material tab bar, for an app bar or on a surface (the tab bar style of the theme decides
// its colours): labels with optional icons and badges, the tabs aligned by the theme's tab
// alignment, a divider, and an indicator of the theme's colour, size, weight and top radius that
// slides to the chosen tab, linearly or elastically. Left and Right move between tabs. Tabs that
// do not fit keep their natural widths and scroll: by the wheel, and to bring the focused or
// chosen tab into view.
class TabBar : public DestinationBar
{
    Q_OBJECT

public:
    explicit TabBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The indicator as painted now, in widget coordinates.
    QRectF indicatorRect() const;

    // How far the tabs are scrolled from their start (0 when they fit), and the most they can be.
    qreal scrollOffset() const { return m_scroll.value(); }
    qreal maximumScroll() const;
    // Scrolls (animated) so that tab `index` is whole in view.
    void ensureVisible(int index);

protected:
    void layoutItems() override;
    int selectionDurationMs() const override { return 300; }
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasIcons() const;
    qreal barHeight() const;
    qreal naturalWidth(int index) const;
    qreal leadingSpace() const;
    qreal totalWidth() const;
    bool overflows() const;
    void scrollTo(qreal offset, bool animated);
    // Tab and indicator rectangles in left-to-right coordinates.
    QList<QRectF> tabRects() const;
    QRectF indicatorAt(const QList<QRectF> &tabs, int index) const;
    QRectF indicatorNow(const QList<QRectF> &tabs) const;

    ValueAnimator m_scroll {0.0};
};
