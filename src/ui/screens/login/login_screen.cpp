/*
 * Builds the sign-in page by handing AuthPageFrame the login route's page name and a factory that
 * picks the mobile, tablet or desktop layout.
 */
#include "ui/screens/login/login_screen.h"

#include "core/app_routes.h"
#include "ui/screens/login/login_layouts.h"

LoginScreen::LoginScreen(QWidget *parent)
    : AuthPageFrame(LoginRoute().pageName,
                    makeAuthLayout<login::MobileLoginScreen, login::TabletLoginScreen,
                                   login::DesktopLoginScreen>,
                    parent)
{ }
