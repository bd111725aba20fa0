/*
 * Turns the current theme into the QColors menu entries paint with. Icon, text, disabled and
 * selected colours come from a palette built from the scheme's primary and on-surface colours and
 * whether it is light. The surfaces come straight from the scheme and the drawer theme.
 */
#include "ui/shell/menu_entry_colors.h"

#include "theme/data/theme_data.h"
#include "ui/shell/menu/menu_entry_metrics.h"

using namespace quillary;

MenuEntryColors MenuEntryColors::of(const ThemeData &theme)
{
    const ThemeColorScheme &scheme = theme.colorScheme;
    const MenuEntryPalette palette = MenuEntryPalette::forScheme(
        scheme.primary().argb, scheme.onSurface().argb, !scheme.isDark());
    MenuEntryColors colors;
    colors.icon = QColor::fromRgba(palette.icon);
    colors.text = QColor::fromRgba(palette.text);
    colors.disabled = QColor::fromRgba(palette.disabled);
    colors.selected = QColor::fromRgba(palette.selected);
    colors.selectedSurface = scheme.primaryContainer().toQColor();
    colors.childrenTint = colors.selectedSurface;
    // Same hue as the selected surface; only the alpha is replaced by the metrics' children tint
    // opacity.
    colors.childrenTint.setAlphaF(MenuEntryMetrics::childrenTintOpacity);
    colors.rowBackground = theme.drawerTheme.backgroundIsThemed
        ? theme.drawerTheme.backgroundColor.toQColor()
        : QColor(Qt::transparent);
    return colors;
}
