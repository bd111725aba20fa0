#pragma once

class ThemeController;

// The layout presets of the menu's "Layouts" group: each sets a few theme settings through the
// controller's setters, which store, notify and persist as usual.
enum class ThemeLayoutPreset {
    flat,
    material3,
    darkTopNav,
    lightTopNav,
    darkSideNav,
    lightSideNav
};

void applyThemeLayoutPreset(ThemeController &controller, ThemeLayoutPreset preset);
