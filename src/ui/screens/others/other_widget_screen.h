#pragma once

#include "ui/screens/common/showcase_screen.h"

// "LoadersWidget": avatars, tooltips, progress indicators, sliders and range sliders, and the
// primary text theme on a primary card.
class OtherWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit OtherWidgetScreen(QWidget *parent = nullptr);
};
