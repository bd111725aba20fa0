#pragma once

#include "ui/screens/dashboards/dashboard_placeholder_screen.h"

// The project dashboard: for now it names itself and the screen type.
class ProjectDashboardScreen : public DashboardPlaceholderScreen
{
    Q_OBJECT

public:
    explicit ProjectDashboardScreen(QWidget *parent = nullptr);
};
