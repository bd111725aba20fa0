#pragma once

#include "ui/screens/common/showcase_screen.h"

// "TabWidget": tab bars in an app bar and on a surface, then the navigation components (bottom
// navigation bar, navigation bar, navigation rail, navigation drawer and drawer).
class TabWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit TabWidgetScreen(QWidget *parent = nullptr);
};
