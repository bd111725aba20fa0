/*
 * Applies one layout preset by calling ThemeController setters. Settings a preset does not name
 * keep their current values, so presets chosen one after another add up: flat followed by
 * darkSideNav keeps level surfaces and also sets a primary drawer background.
 */
#include "ui/shell/menu/theme_layout_preset.h"

#include "theme/theme_controller.h"

void applyThemeLayoutPreset(ThemeController &controller, ThemeLayoutPreset preset)
{
    using quillary::FlexAppBarStyle;
    using quillary::FlexSurfaceMode;
    using quillary::SchemeColor;

    // App bar styles are set for light mode only. The top-nav presets therefore change nothing in
    // dark mode, and the side-nav presets change only the drawer background.
    switch (preset) {
    case ThemeLayoutPreset::flat:
        // Every surface at the same blend level, app bar in the surface colour.
        controller.setSurfaceModeLight(FlexSurfaceMode::level);
        controller.setSurfaceModeDark(FlexSurfaceMode::level);
        controller.setAppBarStyleLight(FlexAppBarStyle::surface);
        break;
    case ThemeLayoutPreset::material3:
        controller.setSurfaceModeLight(FlexSurfaceMode::highBackgroundLowScaffold);
        controller.setSurfaceModeDark(FlexSurfaceMode::highBackgroundLowScaffold);
        controller.setAppBarStyleLight(FlexAppBarStyle::material);
        break;
    case ThemeLayoutPreset::darkTopNav:
        controller.setAppBarStyleLight(FlexAppBarStyle::primary);
        break;
    case ThemeLayoutPreset::lightTopNav:
        controller.setAppBarStyleLight(FlexAppBarStyle::material);
        break;
    case ThemeLayoutPreset::darkSideNav:
        controller.setDrawerBackgroundSchemeColor(SchemeColor::primary);
        break;
    case ThemeLayoutPreset::lightSideNav:
        controller.setDrawerBackgroundSchemeColor(SchemeColor::surface);
        break;
    }
}
