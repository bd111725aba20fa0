#pragma once

#include <QAbstractButton>

class QMenu;
class ThemeController;

// The top bar's profile menu on windows that are not compact: a divider, the user's short name
// and the avatar; its menu offers "My Account", "Reset Settings", "Notifications" and "logout",
// of which only "Reset Settings" acts (the reset dialog, then a reset when confirmed).
class ProfileMenuButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ProfileMenuButton(ThemeController &controller, QWidget *parent = nullptr);

    QMenu *buildMenu();
    // What "Reset Settings" does.
    void resetSettings();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();
    QString label() const;

    ThemeController &m_controller;
};
