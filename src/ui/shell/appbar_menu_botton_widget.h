#pragma once

#include "ui/shell/app_large_drop_down_widget.h"

// Spelling ("Botton") kept on purpose: it is the widget's established name across the shell.
// The top bar's grid menu button: the dashboard icon that opens the grid panel under its start.
class AppbarMenuBottonWidget : public AppLargeDropDownWidget
{
    Q_OBJECT

public:
    explicit AppbarMenuBottonWidget(QWidget *parent = nullptr);
};
