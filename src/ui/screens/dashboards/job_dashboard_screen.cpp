/*
 * Job dashboard placeholder: gives the shared base its route's page name and the "JobDashboard for
 * " prefix.
 */
#include "ui/screens/dashboards/job_dashboard_screen.h"

#include "core/app_routes.h"

JobDashboardScreen::JobDashboardScreen(QWidget *parent)
    : DashboardPlaceholderScreen(JobDashboardRoute().pageName, QStringLiteral("JobDashboard for "),
                                 parent)
{ }
