#pragma once

#include "app_router.h"

#include <QMainWindow>

class RouterOutlet;

// The application root: the main window whose content is the router's outlet. It follows the
// router's stack and re-themes the whole window when the theme changes.
class DashboardApp : public QMainWindow
{
    Q_OBJECT

public:
    enum class Mode { System, Light, Dark };

    explicit DashboardApp(QWidget *parent = nullptr);

    RouterOutlet *outlet() const { return m_outlet; }

    // Theme mode in effect until the theme settings drive it.
    void setThemeMode(Mode mode);
    Mode themeMode() const { return m_mode; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncWithRouter(AppRouter::Transition transition);
    void rebuildTheme();

    AppRouter &m_router;
    RouterOutlet *m_outlet;
    Mode m_mode = Mode::System;
};
