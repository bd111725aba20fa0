#pragma once

#include "core/app_router.h"

#include <QMainWindow>

class RouterOutlet;
class ThemeController;

// The application root: the main window whose content is the router's outlet. It follows the
// router's stack and re-themes the whole window when the theme changes.
class DashboardApp : public QMainWindow
{
    Q_OBJECT

public:
    explicit DashboardApp(QWidget *parent = nullptr);

    RouterOutlet *outlet() const { return m_outlet; }

    // Whether the theme in effect is the dark one (theme mode, or the system's choice).
    bool isDark() const { return m_dark; }
    // Number of theme rebuilds so far (one per controller notification).
    int rebuildCount() const { return m_rebuilds; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncWithRouter(AppRouter::Transition transition);
    // The platform's back action: closes the innermost page a page pushed itself, else pops the
    // router's stack.
    void goBack();
    void rebuildTheme();

    AppRouter &m_router;
    ThemeController &m_controller;
    RouterOutlet *m_outlet;
    bool m_dark = false;
    int m_rebuilds = 0;
};
