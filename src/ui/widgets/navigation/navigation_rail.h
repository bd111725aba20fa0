#pragma once

#include "ui/style/value_animator.h"
#include "ui/widgets/navigation/destination_bar.h"

// The Material navigation rail: destinations stacked at the start edge, as icons with labels
// per the theme's label type (none, selected, all) or, when extended, icons with labels beside
// them. The group sits at the top, centre or bottom per the theme's group alignment; width,
// extended width, background, opacity, elevation, indicator use, colour and radius and the item
// colours and sizes come from the navigation rail theme. Up and Down move between destinations.
class NavigationRail : public DestinationBar
{
    Q_OBJECT

public:
    explicit NavigationRail(QWidget *parent = nullptr);

    bool isExtended() const { return m_extended; }
    // Widens the rail to its extended width (animated) with labels beside the icons.
    void setExtended(bool extended);

    // The width the rail takes now (animates while extending).
    qreal railWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void layoutItems() override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal destinationHeight() const;
    QRectF cell(int index) const; // left-to-right

    bool m_extended = false;
    ValueAnimator m_extension {0.0};
};
