#pragma once

#include "ui/settings/screen/setting_pair.h"

class SettingBinder;
class AppBarStylePopupMenu;
class SliderListTileReveal;

// The app bar style chooser and the app bar opacity slider of the mode in effect, as a pair:
// "Light AppBarStyle" / "Dark AppBarStyle" (enabled with the engine on, unless component themes
// give the app bar a background colour role) beside "Opacity" (enabled with the engine on).
class DarkAppBarStylePopupMenu : public SettingPair
{
    Q_OBJECT

public:
    explicit DarkAppBarStylePopupMenu(SettingBinder &binder, QWidget *parent = nullptr);

    AppBarStylePopupMenu *styleMenu() const;
    SliderListTileReveal *opacitySlider() const;
};
