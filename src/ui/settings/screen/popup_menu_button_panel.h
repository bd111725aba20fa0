#pragma once

#include <QWidget>

class SettingBinder;

// Popup menu colour, opacity, radius and elevation with the popup menu samples, and the
// dropdown buttons with the dropdown width switch.
class PopupMenuButtonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PopupMenuButtonPanel(SettingBinder &binder, QWidget *parent = nullptr);
};
