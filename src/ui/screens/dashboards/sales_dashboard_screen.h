#pragma once

#include "ui/screens/dashboards/dashboard_placeholder_screen.h"

// The sales dashboard: for now it names itself and the screen type.
class SalesDashboardScreen : public DashboardPlaceholderScreen
{
    Q_OBJECT

public:
    explicit SalesDashboardScreen(QWidget *parent = nullptr);
};
