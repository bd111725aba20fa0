#pragma once

#include "ui/widgets/navigation/destination_bar.h"

// The Material tab bar, for an app bar or on a surface (the tab bar style of the theme decides
// its colours): labels with optional icons and badges, the tabs aligned by the theme's tab
// alignment, a divider, and an indicator of the theme's colour, size, weight and top radius that
// slides to the chosen tab, linearly or elastically. Left and Right move between tabs.
class TabBar : public DestinationBar
{
    Q_OBJECT

public:
    explicit TabBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The indicator as painted now, in widget coordinates.
    QRectF indicatorRect() const;

protected:
    void layoutItems() override;
    int selectionDurationMs() const override { return 300; }
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasIcons() const;
    qreal barHeight() const;
    qreal naturalWidth(int index) const;
    // Tab and indicator rectangles in left-to-right coordinates.
    QList<QRectF> tabRects() const;
    QRectF indicatorAt(const QList<QRectF> &tabs, int index) const;
    QRectF indicatorNow(const QList<QRectF> &tabs) const;
};
