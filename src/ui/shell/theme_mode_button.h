#pragma once

#include "ui/shell/top_bar_icon_button.h"

class ThemeController;

// The light/dark switch: shows the bedtime icon while the theme in effect is light and the
// sunny icon while it is dark; pressing it stores the opposite mode explicitly (so a "system"
// mode becomes light or dark).
class ThemeModeButton : public TopBarIconButton
{
    Q_OBJECT

public:
    explicit ThemeModeButton(ThemeController &controller, QWidget *parent = nullptr);

    void toggleMode();

private:
    void follow();

    ThemeController &m_controller;
};
