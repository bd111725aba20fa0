/*
 * Turns theme data into the concrete colours, border, elevation and sizes of buttons and icon
 * buttons in one state, plus height helpers for density and tap targets. buttonLook() starts from
 * the per-kind ButtonThemeData that buttonTheme() selects and applies the state rules on top.
 * iconButtonLook() builds its colours straight from the colour scheme and the button's checkable
 * and checked flags.
 */
#include "ui/style/component_look.h"

#include <algorithm>

using namespace quillary;
using Material::ButtonKind;
using Material::IconButtonKind;

namespace {
QColor withAlpha(QColor c, qreal opacity)
{
    // The opacity scales the colour's existing alpha, so a colour at alpha 0.5 scaled by 0.38 ends
    // at 0.19.
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}
} // namespace

const ButtonThemeData &buttonTheme(const ThemeData &theme, ButtonKind kind)
{
    // Elevated breaks out to the return below, which also serves any value no case matches.
    switch (kind) {
    case ButtonKind::filled:
        return theme.filledButtonTheme;
    case ButtonKind::filledTonal:
        return theme.filledTonalButtonTheme;
    case ButtonKind::outlined:
        return theme.outlinedButtonTheme;
    case ButtonKind::text:
        return theme.textButtonTheme;
    case ButtonKind::elevated:
        break;
    }
    return theme.elevatedButtonTheme;
}

ButtonLook buttonLook(const ThemeData &theme, ButtonKind kind, const ButtonStateFlags &state)
{
    const ButtonThemeData &t = buttonTheme(theme, kind);
    ButtonLook look;
    look.radius = t.radius;
    look.padding = t.padding;
    look.minWidth = t.minWidth;
    look.minHeight = t.minHeight;
    look.shadow = t.shadowColor;
    // A disabled button returns early, so its elevation stays 0 and no hover or press rule
    // applies; it gets a border colour only when its theme has a border width.
    if (!state.enabled) {
        look.background = t.disabledBackgroundColor;
        look.foreground = t.disabledForegroundColor;
        look.border
            = t.borderWidth > 0 ? t.disabledBorderColor.toQColor() : QColor(Qt::transparent);
        look.borderWidth = t.borderWidth;
        return look;
    }
    look.background = t.backgroundColor;
    look.foreground = t.foregroundColor;
    look.border = t.borderColor;
    // The pressed border width replaces the normal one only when it is positive.
    look.borderWidth
        = state.pressed && t.pressedBorderWidth > 0 ? t.pressedBorderWidth : t.borderWidth;
    if (look.borderWidth <= 0)
        look.border = Qt::transparent;
    // Material 3 lifts buttons a little while hovered.
    look.elevation = t.elevation;
    // Only elevated, filled and tonal buttons lift; for example, a filled button at 0 goes to 1,
    // and an elevated button at 1 goes to 3.
    if (theme.useMaterial3 && state.hovered && !state.pressed
        && (kind == ButtonKind::elevated || kind == ButtonKind::filled
            || kind == ButtonKind::filledTonal))
        look.elevation = kind == ButtonKind::elevated ? t.elevation + 2 : t.elevation + 1;
    // In the older design, a pressed button with a resting elevation rises by 6, so 2 becomes 8.
    if (!theme.useMaterial3 && state.pressed && t.elevation > 0)
        look.elevation = t.elevation + 6;
    return look;
}

IconButtonLook iconButtonLook(const ThemeData &theme, IconButtonKind kind, bool enabled,
                              bool toggleable, bool selected)
{
    const ThemeColorScheme &cs = theme.colorScheme;
    IconButtonLook look;
    look.background = Qt::transparent;
    look.border = Qt::transparent;
    // Disabled buttons use onSurface at 38% for the icon and 12% for a container; an unchecked
    // outlined button keeps a 12% border instead of a fill.
    if (!enabled) {
        look.foreground = withAlpha(cs.onSurface(), 0.38);
        if (kind == IconButtonKind::filled || kind == IconButtonKind::filledTonal
            || (kind == IconButtonKind::outlined && selected))
            look.background = withAlpha(cs.onSurface(), 0.12);
        if (kind == IconButtonKind::outlined && !selected) {
            look.border = withAlpha(cs.onSurface(), 0.12);
            look.borderWidth = theme.thinBorderWidth;
        }
        return look;
    }
    switch (kind) {
    case IconButtonKind::standard:
        // Only a checked toggle gets the primary colour.
        look.foreground = toggleable && selected ? cs.primary() : cs.onSurfaceVariant();
        break;
    case IconButtonKind::filled:
        // An unchecked toggle shows the highest surface container with a primary icon; a plain or
        // checked button is filled with primary.
        if (toggleable && !selected) {
            look.background = cs.surfaceContainerHighest();
            look.foreground = cs.primary();
        } else {
            look.background = cs.primary();
            look.foreground = cs.onPrimary();
        }
        break;
    case IconButtonKind::filledTonal:
        if (toggleable && !selected) {
            look.background = cs.surfaceContainerHighest();
            look.foreground = cs.onSurfaceVariant();
        } else {
            look.background = cs.secondaryContainer();
            look.foreground = cs.onSecondaryContainer();
        }
        break;
    case IconButtonKind::outlined:
        // A checked outlined toggle becomes an inverse-surface fill with no border.
        if (toggleable && selected) {
            look.background = cs.inverseSurface();
            look.foreground = cs.onInverseSurface();
        } else {
            look.foreground = cs.onSurfaceVariant();
            look.border = cs.outline();
            look.borderWidth = theme.thinBorderWidth;
        }
        break;
    }
    return look;
}

namespace ComponentSize {

qreal withDensity(const ThemeData &theme, qreal baseHeight)
{
    // The density offset is added to the base and the result is clamped at 0; for example, 48 with
    // an offset of -8 gives 40.
    return std::max(qreal(0), baseHeight + theme.visualDensity.verticalOffset());
}

qreal tapTarget(const ThemeData &theme, qreal height)
{
    // When padded, a height below 48 is raised to 48 (for example, 40 becomes 48); otherwise the
    // height comes back unchanged.
    return theme.materialTapTargetSize == MaterialTapTargetSize::padded
        ? std::max(qreal(48), height)
        : height;
}

} // namespace ComponentSize
