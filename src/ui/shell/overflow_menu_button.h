#pragma once

#include "ui/shell/top_bar_icon_button.h"

class QMenu;
class ThemeController;
class AppRouter;

// The top bar's last action on compact windows: "Settings" (the quick settings sheet), "Change
// Theme" (the settings screen) and "Reset Theme Setting" (the reset dialog).
class OverflowMenuButton : public TopBarIconButton
{
    Q_OBJECT

public:
    OverflowMenuButton(AppRouter &router, ThemeController &controller, QWidget *parent = nullptr);

    QMenu *buildMenu();
    // The actions of the three items (values 1, 2 and 3).
    void activate(int value);

signals:
    void quickSettingsRequested();

private:
    void openMenu();

    AppRouter &m_router;
    ThemeController &m_controller;
};
