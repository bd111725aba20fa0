/*
 * Three auth layouts, for mobile, tablet and desktop. Each passes its own ScreenType and a newly
 * created LoginForm to AuthLayout, so every layout has a separate form instance.
 */
#pragma once

#include "ui/screens/two_step/two_step_form.h"
#include "ui/widgets/auth/auth_layout.h"

namespace two_step {

class MobileTwoStepScreen : public AuthLayout
{
public:
    MobileTwoStepScreen()
        : AuthLayout(ScreenType::mobile, new LoginForm)
    { }
};

class TabletTwoStepScreen : public AuthLayout
{
public:
    TabletTwoStepScreen()
        : AuthLayout(ScreenType::tablet, new LoginForm)
    { }
};

class DesktopTwoStepScreen : public AuthLayout
{
public:
    DesktopTwoStepScreen()
        : AuthLayout(ScreenType::desktop, new LoginForm)
    { }
};

} // namespace two_step
