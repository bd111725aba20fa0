/*
 * Derives the four menu entry colours from a scheme's primary and onSurface colours.
 */
#include "ui/shell/menu/menu_entry_palette.h"

#include "theme/engine/blend.h"

namespace {

quillary::engine::Argb withAlpha(quillary::engine::Argb color, unsigned alpha)
{
    // Keeps the RGB bits and puts alpha in the top byte, e.g. 0xFF112233 with 153 gives
    // 0x99112233.
    return (color & 0x00FFFFFFu) | (alpha << 24);
}

} // namespace

MenuEntryPalette MenuEntryPalette::forScheme(Argb primary, Argb onSurface, bool isLight)
{
    MenuEntryPalette palette;
    palette.icon = quillary::engine::alphaBlend(withAlpha(primary, isLight ? 153 : 127), onSurface);
    palette.text = withAlpha(onSurface, 204);
    palette.disabled = withAlpha(onSurface, 85);
    palette.selected = primary;
    return palette;
}
