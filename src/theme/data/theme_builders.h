#pragma once

// The light and dark themes built from the theme controller's settings.
//
// Engine path (useFlexColorScheme on): flexThemeLight/Dark build the scheme description from
// almost every setting, take the resulting colour scheme's surface tint as the colour the theme
// extensions are harmonised toward, and make the complete theme with component themes.
// Plain path: themeDataLight/Dark take only the engine's colour scheme and wrap it in a theme
// with the toolkit's component defaults.

#include "theme/data/flex_color_scheme.h"
#include "theme/data/theme_data.h"

class ThemeController;

namespace quillary {

FlexColorScheme flexColorSchemeLight(const ThemeController &controller, ThemeColor source);
FlexColorScheme flexColorSchemeDark(const ThemeController &controller, ThemeColor source);

ThemeData flexThemeLight(const ThemeController &controller);
ThemeData flexThemeDark(const ThemeController &controller);

ThemeData themeDataLight(const ThemeController &controller);
ThemeData themeDataDark(const ThemeController &controller);

// Both themes along the path "useFlexColorScheme" chooses, as the application root builds them.
struct ThemePair
{
    ThemeData light;
    ThemeData dark;

    friend bool operator==(const ThemePair &, const ThemePair &) = default;
};
ThemePair buildThemePair(const ThemeController &controller);

// The component options of a mode from the controller (what flexColorScheme* sets when
// "useSubThemes" is on).
FlexSubThemesData flexSubThemesData(const ThemeController &controller, engine::Brightness mode);

} // namespace quillary
