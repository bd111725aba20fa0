/*
 * Records the chosen menu destination, carries out its action through the router or the theme
 * controller, and emits changed afterwards whatever the kind. A theme reset is only requested here
 * and is performed in confirmReset.
 */
#include "ui/shell/menu/main_menu_controller.h"

#include "core/app_router.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "ui/shell/menu/main_menu_action.h"

// This constructor takes both services from the service locator; the other one lets them be passed
// in directly.
MainMenuController::MainMenuController(QObject *parent)
    : MainMenuController(serviceLocator.get<AppRouter>(), serviceLocator.get<ThemeController>(),
                         parent)
{ }

MainMenuController::MainMenuController(AppRouter &router, ThemeController &themeController,
                                       QObject *parent)
    : QObject(parent)
    , m_router(router)
    , m_themeController(themeController)
{ }

void MainMenuController::select(MainMenuType menu)
{
    // The selection is recorded before the action runs, so it is already current when navigation
    // or theme changes happen.
    m_selected = menu;
    const MainMenuAction action = MainMenuAction::forType(menu);
    switch (action.kind) {
    case MainMenuAction::Kind::none:
        break;
    case MainMenuAction::Kind::popAndPush:
        m_router.popAndPush(action.route);
        break;
    case MainMenuAction::Kind::push:
        m_router.push(action.route);
        break;
    case MainMenuAction::Kind::themePreset:
        applyThemeLayoutPreset(m_themeController, action.preset);
        break;
    case MainMenuAction::Kind::resetTheme:
        // The reset is only signalled here; confirmReset performs it once the user agrees.
        emit resetRequested();
        break;
    }
    emit changed();
}

void MainMenuController::confirmReset()
{
    m_themeController.resetAllToDefaults();
}
