/*
 * Names the page after its route and lets AuthPageFrame build it through makeAuthLayout, which is
 * given the mobile, tablet and desktop layout types of forget_password.
 */
#include "ui/screens/forget_password/forget_password_screen.h"

#include "core/app_routes.h"
#include "ui/screens/forget_password/forget_password_layouts.h"

ForgetPasswordScreen::ForgetPasswordScreen(QWidget *parent)
    : AuthPageFrame(
        ForgetPasswordRoute().pageName,
        makeAuthLayout<forget_password::MobileLoginScreen, forget_password::TabletLoginScreen,
                       forget_password::DesktopLoginScreen>,
        parent)
{ }
