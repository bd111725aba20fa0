#pragma once

#include "ui/shell/menu/responsive_menu_items.h"

// The menu tree: 17 top-level entries with their sections, icons and sub-entries, the labels
// translated into the language active at the call (build it again after a language change).
QList<ResponsiveMenuItems> mainMenuTree();
