#pragma once

#include "ui/screens/common/showcase_screen.h"

// "Dialog Widget": buttons that open the alert dialog, the time picker and the date picker.
class DialogWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit DialogWidgetScreen(QWidget *parent = nullptr);
};
