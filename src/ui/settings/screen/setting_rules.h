#pragma once

class ThemeController;

namespace quillary {
struct ThemeData;
}

// The conditions that the settings screen's rows are enabled and labelled by, read from the
// controller and the theme in effect.
struct SettingRules
{
    const ThemeController &c;
    const quillary::ThemeData &theme;

    static SettingRules current(const ThemeController &controller);

    // The theming engine's component themes are in use (useSubThemes and useFlexColorScheme).
    bool componentThemes() const;
    bool dark() const;
    bool material3() const;
    // The global adaptive response is set and not off.
    bool globalAdaptive() const;
};
