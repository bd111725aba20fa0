#pragma once

#include "ui/shell/menu/responsive_menu_items.h"

// Which entry a menu panel shows as selected. Each panel keeps its own: it follows only the
// choices made in that panel, not the current route, and a new panel (the drawer each time it
// opens) starts at the page "/dashboard" opens.
class MenuHighlight
{
public:
    static constexpr MainMenuType kInitialSelection = MainMenuType::cryptoDashboard;

    MainMenuType selectedMenu() const { return m_selectedMenu; }
    // Records a choice made in this panel (a leaf, a group's child, or a rail pop-up item).
    void record(MainMenuType menu) { m_selectedMenu = menu; }

    // A leaf or child entry is selected when it names the selected destination.
    bool isSelected(const ResponsiveMenuItems &entry) const;
    // A group is highlighted when one of its children is selected.
    bool isGroupHighlighted(const ResponsiveMenuItems &group) const;

private:
    MainMenuType m_selectedMenu = kInitialSelection;
};
