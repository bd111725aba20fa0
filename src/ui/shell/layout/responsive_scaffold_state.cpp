/*
 * Keeps the frame's side-menu state. Each owner rebuild reports the window size, user actions
 * toggle the expanded and hidden flags, and the queries combine those flags with the full-menu
 * breakpoint to give the panel mode, its width, the title and the drawer button. The per-entry
 * enabled and icon lists stay at the top-level entry count given at construction.
 */
#include "ui/shell/layout/responsive_scaffold_state.h"

#include "core/breakpoints.h"

ResponsiveScaffoldState::ResponsiveScaffoldState(int topLevelEntryCount, double railWidth,
                                                 double menuWidth, double fullMenuBreakpoint)
    : m_railWidth(railWidth)
    , m_menuWidth(menuWidth)
    , m_fullMenuBreakpoint(fullMenuBreakpoint)
    , m_menuItemsEnabled(topLevelEntryCount, true)
    , m_menuItemsIconState(topLevelEntryCount, ResponsiveMenuItemIconState::primary)
{ }

void ResponsiveScaffoldState::ownerRebuilt(QSizeF windowSize, double railWidth)
{
    m_windowSize = windowSize;
    m_railWidth = railWidth;
    if (!m_built) {
        // A rebuild that is not a size change must not undo the user's choice of rail or none.
        m_built = true;
        m_previousMediaSize = windowSize;
        return;
    }
    if (windowSize == m_previousMediaSize)
        return;
    m_previousMediaSize = windowSize;
    // Only a real size change re-derives the hidden flag: going from 1000 to 500 wide hides the
    // menu, and going from 500 to 800 shows it again.
    m_menuHidden = Breakpoints::isNarrowWindow(windowSize.width());
}

void ResponsiveScaffoldState::sidePanelMenuButtonPressed()
{
    if (isFullMenuWindow())
        m_menuExpanded = !m_menuExpanded;
    else
        m_menuHidden = true;
}

void ResponsiveScaffoldState::sidePanelAnimationFinished()
{
    m_showDrawerButton = m_menuHidden;
}

void ResponsiveScaffoldState::railReturnDelayElapsed()
{
    m_menuHidden = false;
}

bool ResponsiveScaffoldState::adoptMenuItemsEnabled(const QList<bool> &enabled)
{
    // A list of another length is refused, so the lists keep their constructed length; an equal
    // list also returns false, signalling no change.
    if (enabled.size() != m_menuItemsEnabled.size() || enabled == m_menuItemsEnabled)
        return false;
    m_menuItemsEnabled = enabled;
    return true;
}

bool ResponsiveScaffoldState::adoptMenuItemsIconState(
    const QList<ResponsiveMenuItemIconState> &states)
{
    if (states.size() != m_menuItemsIconState.size() || states == m_menuItemsIconState)
        return false;
    m_menuItemsIconState = states;
    return true;
}

SideMenuMode ResponsiveScaffoldState::sideMenuMode() const
{
    // Below the breakpoint the expanded flag is ignored. A 1300-wide window with it cleared shows
    // the rail, while a 900-wide one shows the rail or nothing according to the hidden flag.
    if (isFullMenuWindow())
        return m_menuExpanded ? SideMenuMode::full : SideMenuMode::rail;
    return m_menuHidden ? SideMenuMode::hidden : SideMenuMode::rail;
}

double ResponsiveScaffoldState::activeMenuWidth() const
{
    switch (sideMenuMode()) {
    case SideMenuMode::full:
        return m_menuWidth;
    case SideMenuMode::rail:
        return m_railWidth;
    case SideMenuMode::hidden:
        break;
    }
    return 0;
}

bool ResponsiveScaffoldState::showsTitle() const
{
    // This is also true while the hidden flag is set on a full-menu window, where the mode itself
    // depends only on the expanded flag.
    return m_menuHidden || activeMenuWidth() == m_railWidth;
}

bool ResponsiveScaffoldState::showsDrawerButton() const
{
    return !isFullMenuWindow() && m_menuHidden && m_showDrawerButton;
}

bool ResponsiveScaffoldState::edgeDragOpensDrawer() const
{
    return !isFullMenuWindow() && m_menuHidden;
}
