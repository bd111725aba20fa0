#pragma once

#include "ui/screens/dashboards/dashboard_placeholder_screen.h"

// The job dashboard: for now it names itself and the screen type.
class JobDashboardScreen : public DashboardPlaceholderScreen
{
    Q_OBJECT

public:
    explicit JobDashboardScreen(QWidget *parent = nullptr);
};
