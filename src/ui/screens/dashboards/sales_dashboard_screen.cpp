/*
 * Sales dashboard placeholder: gives the shared base its route's page name and the "SalesDashboard
 * for " prefix.
 */
#include "ui/screens/dashboards/sales_dashboard_screen.h"

#include "core/app_routes.h"

SalesDashboardScreen::SalesDashboardScreen(QWidget *parent)
    : DashboardPlaceholderScreen(SalesDashboardRoute().pageName,
                                 QStringLiteral("SalesDashboard for "), parent)
{ }
