/*
 * Each question reads either the controller or the theme data that current() captured; the struct
 * holds both by reference.
 */
#include "ui/settings/screen/setting_rules.h"

#include "theme/theme_controller.h"
#include "ui/style/theme.h"

using namespace quillary;

SettingRules SettingRules::current(const ThemeController &controller)
{
    return SettingRules {controller, Theme::current()};
}

bool SettingRules::componentThemes() const
{
    return c.useSubThemes() && c.useFlexColorScheme();
}

bool SettingRules::dark() const
{
    return theme.brightness == Brightness::dark;
}

bool SettingRules::material3() const
{
    return theme.useMaterial3;
}

bool SettingRules::globalAdaptive() const
{
    const auto r = c.adaptiveResponseRadius();
    // An unset radius counts as not adaptive, the same as off.
    return r && *r != AdaptiveResponse::off;
}
