#pragma once

#include "ui/widgets/navigation/destination_bar.h"

// The Material 3 navigation bar: destinations side by side, each an icon over a label, the
// selected one on a pill indicator that grows in when chosen. Background, opacity, elevation,
// height, indicator colour and radius, item colours and sizes and the label behaviour (always,
// never, only the selected one) come from the navigation bar theme.
class NavigationBar : public DestinationBar
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kShadowRoom = 6;

protected:
    void layoutItems() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF cell(int index) const; // left-to-right
};
