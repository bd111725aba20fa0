/*
 * Defines three ready-made AuthLayout screens, one per screen type, each wrapping a new LoginForm
 * so that the same form serves mobile, tablet and desktop.
 */
#pragma once

#include "ui/screens/login/login_form.h"
#include "ui/widgets/auth/auth_layout.h"

namespace login {

class MobileLoginScreen : public AuthLayout
{
public:
    MobileLoginScreen()
        : AuthLayout(ScreenType::mobile, new LoginForm)
    { }
};

class TabletLoginScreen : public AuthLayout
{
public:
    TabletLoginScreen()
        : AuthLayout(ScreenType::tablet, new LoginForm)
    { }
};

class DesktopLoginScreen : public AuthLayout
{
public:
    DesktopLoginScreen()
        : AuthLayout(ScreenType::desktop, new LoginForm)
    { }
};

} // namespace login
