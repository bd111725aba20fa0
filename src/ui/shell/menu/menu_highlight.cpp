/*
 * Compares names only: an entry matches when its name spells the selected type, and a group checks
 * its direct children but no deeper levels.
 */
#include "ui/shell/menu/menu_highlight.h"

#include <algorithm>

bool MenuHighlight::isSelected(const ResponsiveMenuItems &entry) const
{
    return entry.name == mainMenuTypeName(m_selectedMenu);
}

bool MenuHighlight::isGroupHighlighted(const ResponsiveMenuItems &group) const
{
    return std::any_of(group.children.cbegin(), group.children.cend(),
                       [this](const ResponsiveMenuItems &child) { return isSelected(child); });
}
