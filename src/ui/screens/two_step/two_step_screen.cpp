/*
 * Hands the page name and the three two-step layout types, through makeAuthLayout, to the auth
 * page frame.
 */
#include "ui/screens/two_step/two_step_screen.h"

#include "core/app_routes.h"
#include "ui/screens/two_step/two_step_layouts.h"

TwoStepScreen::TwoStepScreen(QWidget *parent)
    : AuthPageFrame(TwoStepRoute().pageName,
                    makeAuthLayout<two_step::MobileTwoStepScreen, two_step::TabletTwoStepScreen,
                                   two_step::DesktopTwoStepScreen>,
                    parent)
{ }
