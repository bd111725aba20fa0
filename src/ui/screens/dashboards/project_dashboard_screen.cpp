/*
 * Project dashboard placeholder: gives the shared base its route's page name and the
 * "ProjectDashboard for " prefix.
 */
#include "ui/screens/dashboards/project_dashboard_screen.h"

#include "core/app_routes.h"

ProjectDashboardScreen::ProjectDashboardScreen(QWidget *parent)
    : DashboardPlaceholderScreen(ProjectDashboardRoute().pageName,
                                 QStringLiteral("ProjectDashboard for "), parent)
{ }
