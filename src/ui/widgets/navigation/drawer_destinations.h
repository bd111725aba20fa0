#pragma once

#include "ui/widgets/navigation/destination_bar.h"

// The destination rows of a navigation drawer: icon, label and trailing badge text, the
// selected row on an indicator of the drawer theme's width, radius and colour, the selected and
// unselected rows in the theme's item colours. Up and Down move between rows.
class DrawerDestinations : public DestinationBar
{
    Q_OBJECT

public:
    explicit DrawerDestinations(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The indicator behind a row, in widget coordinates.
    QRectF indicatorRect(int index) const;

protected:
    void layoutItems() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF row(int index) const; // left-to-right
};
