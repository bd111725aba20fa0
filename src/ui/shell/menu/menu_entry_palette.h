#pragma once

#include "theme/engine/argb.h"

// The colours of a menu entry's icon and text, from the theme's colour scheme.
struct MenuEntryPalette
{
    using Argb = quillary::engine::Argb;

    Argb icon = 0; // enabled icon: primary at alpha 153 (light) or 127 (dark) over onSurface
    Argb text = 0; // enabled text: onSurface at alpha 204
    Argb disabled = 0; // icon and text of a disabled entry: onSurface at alpha 85
    Argb selected = 0; // icon and text of the selected entry: primary

    static MenuEntryPalette forScheme(Argb primary, Argb onSurface, bool isLight);

    Argb iconColor(bool enabled, bool isSelected) const
    {
        return isSelected ? selected : enabled ? icon : disabled;
    }
    Argb textColor(bool enabled, bool isSelected) const
    {
        return isSelected ? selected : enabled ? text : disabled;
    }
};
