#pragma once

#include "ui/widgets/navigation/destination_bar.h"

// The Material 2 bottom navigation bar: destinations side by side, icon over label, on a
// surface of the bottom navigation bar theme's colour, opacity and elevation; selected and
// unselected colours (unselected ones muted), label visibility and sizes from the theme.
class BottomNavigationBar : public DestinationBar
{
    Q_OBJECT

public:
    explicit BottomNavigationBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kShadowRoom = 8;

protected:
    void layoutItems() override;
    int selectionDurationMs() const override { return 200; }
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF cell(int index) const; // left-to-right
};
