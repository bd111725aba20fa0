#pragma once

#include "ui/widgets/surfaces/text_style_list.h"

// The fifteen styles of the theme's primary text theme, on a card filled with the primary colour
// (padded by 16) so that its on-primary colours read.
class PrimaryTextThemeShowcase : public TextStyleList
{
    Q_OBJECT

public:
    explicit PrimaryTextThemeShowcase(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
