#pragma once

#include <QWidget>

class SettingBinder;

// The drawer and navigation drawer settings with their samples.
class NavigationDrawerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationDrawerPanel(SettingBinder &binder, QWidget *parent = nullptr);
};
