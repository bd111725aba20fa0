#pragma once

#include "ui/shell/menu/main_menu_type.h"
#include "ui/shell/menu/menu_entry_metrics.h"
#include "ui/shell/menu/menu_highlight.h"

// What a menu panel offers the entry views inside it: the width it is given (which decides how
// entries draw), the panel's own highlight, and the choice of a destination.
class MenuEntryHost
{
public:
    virtual ~MenuEntryHost() = default;
    virtual MenuEntryMetrics entryMetrics() const = 0;
    virtual const MenuHighlight &highlight() const = 0;
    // Records the choice as the panel's selection, repaints, then hands it on.
    virtual void chooseEntry(MainMenuType menu) = 0;
};
