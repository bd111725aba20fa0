/*
 * One auth layout per screen type for the registration page; each constructor passes AuthLayout
 * its screen type and a fresh LoginForm, so every layout gets a form of its own.
 */
#pragma once

#include "ui/screens/register/register_form.h"
#include "ui/widgets/auth/auth_layout.h"

namespace registration {

class MobileRegisterScreen : public AuthLayout
{
public:
    MobileRegisterScreen()
        : AuthLayout(ScreenType::mobile, new LoginForm)
    { }
};

class TabletRegisterScreen : public AuthLayout
{
public:
    TabletRegisterScreen()
        : AuthLayout(ScreenType::tablet, new LoginForm)
    { }
};

class DesktopRegisterScreen : public AuthLayout
{
public:
    DesktopRegisterScreen()
        : AuthLayout(ScreenType::desktop, new LoginForm)
    { }
};

} // namespace registration
