#pragma once

#include "core/app_routes.h"
#include "ui/shell/menu/main_menu_type.h"
#include "ui/shell/menu/theme_layout_preset.h"

// What choosing a destination does.
struct MainMenuAction
{
    enum class Kind {
        none, // only the selection changes
        popAndPush, // a content page replaces the dashboard's current page
        push, // a stand-alone page goes on top of the dashboard (back returns)
        themePreset, // a layout preset is applied to the theme settings
        resetTheme, // the user is asked whether to reset every theme setting
    };

    Kind kind = Kind::none;
    PageRouteInfo route; // popAndPush and push
    ThemeLayoutPreset preset = ThemeLayoutPreset::flat; // themePreset

    static MainMenuAction forType(MainMenuType type);
};
