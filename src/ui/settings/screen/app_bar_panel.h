#pragma once

#include <QWidget>

class SettingBinder;

// The "App Bar" card's content: app bar style, opacity, colours and elevations with the app bar
// samples, then the button and popup menu settings.
class AppBarPanel : public QWidget
{
    Q_OBJECT

public:
    explicit AppBarPanel(SettingBinder &binder, QWidget *parent = nullptr);
};
