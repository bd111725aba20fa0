#pragma once

#include "ui/shell/app_large_drop_down_widget.h"

// The top bar's notifications: a bell with the badge "4" that opens the notification panel
// centred under it.
class AppbarNotificationDropDownWidget : public AppLargeDropDownWidget
{
    Q_OBJECT

public:
    explicit AppbarNotificationDropDownWidget(QWidget *parent = nullptr);
};
