/*
 * Builds the registration page frame under the register route's page name, handing it
 * makeAuthLayout over the mobile, tablet and desktop registration layouts.
 */
#include "ui/screens/register/register_screen.h"

#include "core/app_routes.h"
#include "ui/screens/register/register_layouts.h"

RegisterScreen::RegisterScreen(QWidget *parent)
    : AuthPageFrame(
        RegisterRoute().pageName,
        makeAuthLayout<registration::MobileRegisterScreen, registration::TabletRegisterScreen,
                       registration::DesktopRegisterScreen>,
        parent)
{ }
