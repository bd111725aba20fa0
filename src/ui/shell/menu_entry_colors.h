#pragma once

#include "ui/shell/menu/menu_entry_palette.h"

#include <QColor>

namespace quillary {
struct ThemeData;
}

// The entry colours of the installed theme, as QColors.
struct MenuEntryColors
{
    QColor icon;
    QColor text;
    QColor disabled;
    QColor selected; // icon and text of the selected entry
    QColor selectedSurface; // behind the selected leaf and the highlighted group
    QColor childrenTint; // behind an expanded group's children
    QColor rowBackground; // the navigation drawer background (transparent when unthemed)

    static MenuEntryColors of(const quillary::ThemeData &theme);

    QColor iconColor(bool enabled, bool isSelected) const
    {
        return isSelected ? selected : enabled ? icon : disabled;
    }
    QColor textColor(bool enabled, bool isSelected) const
    {
        return isSelected ? selected : enabled ? text : disabled;
    }
};
