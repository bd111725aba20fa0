#pragma once

#include "ui/shell/menu/main_menu_type.h"

#include <QObject>

class AppRouter;
class ThemeController;

// Carries out a choice of destination made in the menu or the top bar's search: shows a page,
// applies a layout preset to the theme settings, or asks for the theme settings to be reset.
// Listeners hear `changed` after each selection, once its action has been performed.
class MainMenuController : public QObject
{
    Q_OBJECT

public:
    // Uses the router and the theme controller of the service registry.
    explicit MainMenuController(QObject *parent = nullptr);
    MainMenuController(AppRouter &router, ThemeController &themeController,
                       QObject *parent = nullptr);

    static constexpr MainMenuType kInitialSelection = MainMenuType::ecommerceDashboard;
    MainMenuType selected() const { return m_selected; }

    // Records the selection and performs the destination's action. For restLayout it emits
    // resetRequested and leaves the settings alone; the reset happens only through confirmReset.
    void select(MainMenuType menu);

    // The user confirmed the reset dialog: every theme setting returns to its default.
    void confirmReset();

signals:
    void changed();
    // The UI should show the reset dialog and call confirmReset() when the user confirms it.
    // Closing the dialog in any other way (cancel, tap outside, back) must reset nothing.
    void resetRequested();

private:
    AppRouter &m_router;
    ThemeController &m_themeController;
    MainMenuType m_selected = kInitialSelection;
};
