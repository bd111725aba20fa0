#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

class IsWebToggleButtons;
class ThemeController;

// "Mock web": the controller's mocked web flag with its three toggle buttons; a tap on the row
// cycles none -> false -> true -> none.
class IsWebListTile : public ListTileReveal
{
    Q_OBJECT

public:
    explicit IsWebListTile(ThemeController &controller, QWidget *parent = nullptr);

    void updateView();
    IsWebToggleButtons *toggleButtons() const { return m_toggles; }

private:
    ThemeController &m_controller;
    IsWebToggleButtons *m_toggles;
};
