#pragma once

#include "ui/shell/layout/responsive_menu_item_icon_state.h"

#include <QList>
#include <QSizeF>

// How the side panel of the responsive frame currently shows the menu.
enum class SideMenuMode { full, rail, hidden };

// The state of the responsive frame that places the menu beside the content: a full side menu
// on wide windows, an icon rail, or nothing with a drawer instead. Pure logic; the widget feeds
// it the window size and the user's actions and lays itself out from the answers.
class ResponsiveScaffoldState
{
public:
    // Width of the full side menu and of the drawer.
    static constexpr double kDefaultMenuWidth = 280;
    static constexpr double kDefaultFullMenuBreakpoint = 1200;
    // The side panel's width animation.
    static constexpr int kMenuWidthAnimationMs = 246;
    // Delay between closing the drawer with its menu button and the rail sliding back in.
    static constexpr int kRailReturnDelayMs = 246;
    // Colour animation of the side panel's surface.
    static constexpr int kColorAnimationMs = 200;

    explicit ResponsiveScaffoldState(int topLevelEntryCount, double railWidth = 66,
                                     double menuWidth = kDefaultMenuWidth,
                                     double fullMenuBreakpoint = kDefaultFullMenuBreakpoint);

    // Called whenever the owner rebuilds the frame, with the window size and the rail width it
    // gives. A window size different from the last one seen hides the menu below 600 wide and
    // shows it otherwise; the first call only records the size.
    void ownerRebuilt(QSizeF windowSize, double railWidth);

    // The side panel's menu-header button: alternates full menu and rail on a full-menu window,
    // hides the rail on a smaller one.
    void sidePanelMenuButtonPressed();
    // The side panel's width animation has ended: the drawer button follows the hidden flag.
    void sidePanelAnimationFinished();
    // The drawer's menu-header button closed the drawer and railReturnDelayMs have passed.
    void railReturnDelayElapsed();

    // Takes the owner's per-entry lists when they have one value per top-level entry and differ
    // from the current ones; returns whether they were taken.
    bool adoptMenuItemsEnabled(const QList<bool> &enabled);
    bool adoptMenuItemsIconState(const QList<ResponsiveMenuItemIconState> &states);

    QSizeF windowSize() const { return m_windowSize; }
    double railWidth() const { return m_railWidth; }
    double menuWidth() const { return m_menuWidth; }
    bool isFullMenuWindow() const { return m_windowSize.width() >= m_fullMenuBreakpoint; }

    bool menuExpanded() const { return m_menuExpanded; }
    bool menuHidden() const { return m_menuHidden; }
    bool showDrawerButtonFlag() const { return m_showDrawerButton; }

    SideMenuMode sideMenuMode() const;
    // The width the side panel animates to.
    double activeMenuWidth() const;
    // The top bar shows the title whenever the full side menu (with its own title) is not shown.
    bool showsTitle() const;
    // The top bar's leading button that opens the drawer.
    bool showsDrawerButton() const;
    // A drag from the edge may open the drawer.
    bool edgeDragOpensDrawer() const;

    const QList<bool> &menuItemsEnabled() const { return m_menuItemsEnabled; }
    const QList<ResponsiveMenuItemIconState> &menuItemsIconState() const
    {
        return m_menuItemsIconState;
    }

private:
    double m_railWidth;
    double m_menuWidth;
    double m_fullMenuBreakpoint;
    bool m_menuExpanded = true;
    bool m_menuHidden = false;
    bool m_showDrawerButton = false;
    bool m_built = false;
    QSizeF m_windowSize;
    QSizeF m_previousMediaSize {0, 0};
    QList<bool> m_menuItemsEnabled;
    QList<ResponsiveMenuItemIconState> m_menuItemsIconState;
};
