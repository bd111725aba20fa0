#pragma once

#include <QWidget>

class SettingBinder;

// Colours and radii of the elevated, filled, outlined and text buttons, with their samples.
class ButtonsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonsPanel(SettingBinder &binder, QWidget *parent = nullptr);
};
