#pragma once

#include <QWidget>

class SettingBinder;

// Surface blends of the theme mode in effect: blend mode, blend level, surface tint, scaffold
// blend base, plain white / true black and the scaffold background override.
class ColorBlendsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ColorBlendsPanel(SettingBinder &binder, QWidget *parent = nullptr);
};
