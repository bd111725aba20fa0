#pragma once

#include "ui/shell/layout/dashboard_frame_metrics.h"
#include "ui/shell/menu/responsive_menu_items.h"
#include "ui/widgets/router_outlet.h"

#include <QTimer>
#include <QWidget>

class AppSearchBar;
class AppbarMenuBottonWidget;
class AppbarNotificationDropDownWidget;
class LanguageMenuButton;
class MainMenuController;
class OverflowMenuButton;
class ProfileMenuButton;
class ResponsiveScaffold;
class ThemeModeButton;
class WindowSizeWatcher;

// The dashboard frame around every content page: the responsive frame with the menu tree and
// the user block, the top bar (grid menu and search on wide windows, language, notifications,
// light/dark, and the profile menu or, on compact windows, the overflow menu) and the outlet of
// the nested page stack. It follows the window size and re-reads the menu tree two seconds
// after the language changes.
class DashboardScreen : public QWidget, public NestedRouteHost
{
    Q_OBJECT

public:
    static constexpr int kMenuRefreshDelayMs = 2000;

    // Content pages are created through `factory` (the screen table of the application).
    static void setPageFactory(RouterOutlet::Factory factory);

    explicit DashboardScreen(QWidget *parent = nullptr);

    void setChildPages(const QStringList &names, AppRouter::Transition transition) override;
    RouterOutlet *outlet() const { return m_outlet; }
    ResponsiveScaffold *scaffold() const { return m_scaffold; }

    // The frame's state: the top-level menu entries and the per-entry lists.
    const QList<ResponsiveMenuItems> &mainMenuList() const { return m_mainMenuList; }
    DashboardFrameMetrics metrics() const { return m_metrics; }
    bool isMenuRefreshPending() const { return m_menuRefresh.isActive(); }

    AppSearchBar *searchBar() const { return m_searchBar; }
    QWidget *searchRow() const { return m_searchRow; }
    AppbarMenuBottonWidget *gridMenu() const { return m_gridMenu; }
    LanguageMenuButton *languageMenu() const { return m_language; }
    AppbarNotificationDropDownWidget *notifications() const { return m_notifications; }
    ThemeModeButton *themeModeButton() const { return m_themeMode; }
    ProfileMenuButton *profileMenu() const { return m_profile; }
    OverflowMenuButton *overflowMenu() const { return m_overflow; }

signals:
    // The quick settings sheet was asked for (the user block's settings button, or "Settings"
    // in the overflow menu). ShellDialogs::openQuickSettings is called right after.
    void quickSettingsRequested();

private:
    void rebuild(QSize windowSize);
    void updateMenuLists();
    void requestQuickSettings();
    void listenForReset(MainMenuController *controller);

    QList<ResponsiveMenuItems> m_mainMenuList;
    QList<bool> m_menuItemsEnabled;
    DashboardFrameMetrics m_metrics;
    MainMenuController *m_menuController;
    RouterOutlet *m_outlet;
    ResponsiveScaffold *m_scaffold;
    QWidget *m_searchRow;
    AppbarMenuBottonWidget *m_gridMenu;
    AppSearchBar *m_searchBar;
    LanguageMenuButton *m_language;
    AppbarNotificationDropDownWidget *m_notifications;
    ThemeModeButton *m_themeMode;
    ProfileMenuButton *m_profile;
    OverflowMenuButton *m_overflow;
    WindowSizeWatcher *m_watcher;
    QTimer m_menuRefresh;
};
