#pragma once

#include "ui/shell/menu/main_menu_type.h"

#include <QList>
#include <QString>
#include <optional>

// A Material icon by its ligature name ("calendar_month"), filled or outlined.
struct MenuIcon
{
    QString name;
    bool outlined = false;
    bool operator==(const MenuIcon &) const = default;
};

// One entry of the menu tree: a leaf that leads to a destination, or a group of sub-entries.
struct ResponsiveMenuItems
{
    // Section title drawn above the entry; empty when there is none. Never translated.
    QString section;
    // The visible label, already translated when the tree was built.
    QString label;
    MenuIcon icon;
    // Name of the entry's MainMenuType value.
    QString name;
    // Sub-entries; empty for a leaf.
    QList<ResponsiveMenuItems> children;

    bool isGroup() const { return !children.isEmpty(); }
    std::optional<MainMenuType> type() const { return mainMenuTypeFromName(name); }
};
