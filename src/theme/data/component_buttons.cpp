// Text, filled, filled tonal, elevated and outlined buttons, toggle buttons, segmented buttons
// and the floating action button.

#include "theme/data/component_context.h"

namespace quillary {

using S = SchemeColor;
using F = FlexSubThemesData;

namespace {

// Builds the themes for text, filled, filled tonal, elevated and outlined buttons, toggle buttons,
// segmented buttons and the floating action button. Each theme is built from a ComponentContext,
// with defaults chosen by ctx.m3 and by whether component options (ctx.sub) are present. The five
// button kinds start from baseButton's shared sizes and pick their foreground and background from
// an optional scheme-role option, falling back to a per-mode role. They resolve corners through
// buttonRadius and finish with setDisabled, which must run after the colours are set because it is
// passed one of them. The toggle, segmented and FAB builders fill their ThemeData members in
// place. buildButtonThemes is the entry point, and it writes each result into its own ThemeData
// member.
constexpr double kDisabledForeground = 0.38;
constexpr double kDisabledBackground = 0.12;
constexpr double kPressedOverlay = 0.10;

// The container role of a main role (primary → primaryContainer); other roles stay.
SchemeColor containerRoleOf(SchemeColor role)
{
    // Only the four main roles map to a container role. For example, a tonal button with
    // filledButtonSchemeColor set to tertiary gets tertiaryContainer, while surface or any
    // container role passes through unchanged.
    switch (role) {
    case S::primary:
        return S::primaryContainer;
    case S::secondary:
        return S::secondaryContainer;
    case S::tertiary:
        return S::tertiaryContainer;
    case S::error:
        return S::errorContainer;
    default:
        return role;
    }
}

// A button radius: the option, else the global radius, else a stadium in Material 3, 40 with
// component themes in Material 2 and 4 without.
CornerRadius buttonRadius(const ComponentContext &ctx, std::optional<double> F::*member)
{
    // Resolution order is the option, then the global radius, then the mode default. ctx.opt
    // yields nothing without sub, and the global radius is also ignored without sub. So with no
    // component themes, Material 2 gives 4 and Material 3 gives a stadium. With component themes
    // in Material 2 and no option or global radius, the result is 40.
    if (const auto v = ctx.opt(member))
        return CornerRadius::circular(*v);
    if (ctx.sub && ctx.globalRadius)
        return CornerRadius::circular(*ctx.globalRadius);
    if (ctx.m3)
        return CornerRadius::fullyRounded();
    return CornerRadius::circular(ctx.sub ? 40.0 : 4.0);
}

// Disabled colours: tinted by the button's own colour, or the neutral onSurface ones.
void setDisabled(ButtonThemeData &t, const ComponentContext &ctx, ThemeColor own, bool filled)
{
    // With tintedDisabledControls, the disabled colours follow the button's own colour; otherwise
    // every button shares the onSurface-based ones.
    const ThemeColor base = ctx.theme.tintedDisabledControls ? own : ctx.c(S::onSurface);
    t.disabledForegroundColor = withOpacity(base, kDisabledForeground);
    // Only filled kinds get a disabled background, at 12%. The others get the zero colour so that
    // a disabled button keeps no fill. The border gets 12% in every case.
    t.disabledBackgroundColor = filled ? withOpacity(base, kDisabledBackground) : ThemeColor(0u);
    t.disabledBorderColor = withOpacity(base, kDisabledBackground);
}

// These are shared defaults that each button builder overrides in part. The border colour and
// widths stay zero except on the outlined button. The horizontal padding is 24 in Material 3 and
// 16 in Material 2.
ButtonThemeData baseButton(const ComponentContext &ctx)
{
    ButtonThemeData t;
    t.borderColor = 0u;
    t.borderWidth = 0.0;
    t.pressedBorderWidth = 0.0;
    t.minWidth = 64.0;
    t.minHeight = ctx.m3 ? 40.0 : 36.0;
    t.padding = EdgePadding::symmetric(ctx.m3 ? 24.0 : 16.0, 0.0);
    t.shadowColor = ctx.c(S::shadow);
    t.surfaceTintColor = ctx.surfaceTint();
    return t;
}

ButtonThemeData textButton(const ComponentContext &ctx)
{
    ButtonThemeData t = baseButton(ctx);
    // The foreground is the option role or primary. The press overlay is that same colour at 10%,
    // so the overlay changes when the option changes.
    const ThemeColor fg = ctx.role(ctx.opt(&F::textButtonSchemeColor), S::primary);
    t.foregroundColor = fg;
    t.backgroundColor = 0u;
    t.overlayColor = withOpacity(fg, kPressedOverlay);
    t.elevation = 0.0;
    t.radius = buttonRadius(ctx, &F::textButtonRadius);
    // Text buttons replace the base padding with a narrower 12 (Material 3) or 8 (Material 2).
    t.padding = EdgePadding::symmetric(ctx.m3 ? 12.0 : 8.0, 0.0);
    setDisabled(t, ctx, fg, false);
    return t;
}

ButtonThemeData filledButton(const ComponentContext &ctx, bool tonal)
{
    ButtonThemeData t = baseButton(ctx);
    const auto role = ctx.opt(&F::filledButtonSchemeColor);
    // Plain and tonal buttons read the same option. For example, with the option set to error, the
    // plain button is error and the tonal one is errorContainer. With the option unset, the plain
    // button is primary and the tonal one is secondaryContainer.
    const SchemeColor bgRole = tonal ? (role ? containerRoleOf(*role) : S::secondaryContainer)
                                     : role.value_or(S::primary);
    t.backgroundColor = ctx.c(bgRole);
    // The foreground is derived from the background role rather than read from an option, so it
    // stays the matching on-colour.
    t.foregroundColor = ctx.c(contrastRole(bgRole));
    t.overlayColor = withOpacity(t.foregroundColor, kPressedOverlay);
    t.elevation = 0.0;
    t.radius = buttonRadius(ctx, &F::filledButtonRadius);
    setDisabled(t, ctx, t.backgroundColor, true);
    return t;
}

ButtonThemeData elevatedButton(const ComponentContext &ctx)
{
    ButtonThemeData t = baseButton(ctx);
    const auto main = ctx.opt(&F::elevatedButtonSchemeColor);
    const auto secondary = ctx.opt(&F::elevatedButtonSecondarySchemeColor);
    // The two modes swap what the options mean. In Material 3 the main option colours the text and
    // the secondary option colours the fill, which defaults to surfaceContainerLow. In Material 2
    // the main option is the fill, and the secondary option, if set, is the text; otherwise the
    // text is the contrast of the main role.
    if (ctx.m3) {
        t.foregroundColor = ctx.role(main, S::primary);
        t.backgroundColor = ctx.role(secondary, S::surfaceContainerLow);
    } else {
        t.backgroundColor = ctx.role(main, S::primary);
        t.foregroundColor
            = secondary ? ctx.c(*secondary) : ctx.c(contrastRole(main.value_or(S::primary)));
    }
    t.overlayColor = withOpacity(t.foregroundColor, kPressedOverlay);
    t.elevation = ctx.m3 ? 1.0 : 2.0;
    t.radius = buttonRadius(ctx, &F::elevatedButtonRadius);
    // The disabled tint uses whichever colour came from the main option: the foreground in
    // Material 3 and the background in Material 2.
    setDisabled(t, ctx, ctx.m3 ? t.foregroundColor : t.backgroundColor, true);
    return t;
}

ButtonThemeData outlinedButton(const ComponentContext &ctx)
{
    ButtonThemeData t = baseButton(ctx);
    const ThemeColor fg = ctx.role(ctx.opt(&F::outlinedButtonSchemeColor), S::primary);
    t.foregroundColor = fg;
    t.backgroundColor = 0u;
    t.overlayColor = withOpacity(fg, kPressedOverlay);
    // The border is the outline option first. Failing that, it is outline in Material 3, primary
    // in Material 2 with component themes, and onSurface at 12% with none.
    if (const auto outline = ctx.opt(&F::outlinedButtonOutlineSchemeColor))
        t.borderColor = ctx.c(*outline);
    else if (ctx.m3)
        t.borderColor = ctx.c(S::outline);
    else
        t.borderColor = ctx.sub ? ctx.c(S::primary) : withOpacity(ctx.c(S::onSurface), 0.12);
    // The border width is the option, else ctx.thin() (the thin width option, else 1.0). The
    // pressed width is the option, else the thick width option, else 1 in Material 3 or 2 in
    // Material 2.
    t.borderWidth = ctx.opt(&F::outlinedButtonBorderWidth).value_or(ctx.thin());
    t.pressedBorderWidth = ctx.opt(&F::outlinedButtonPressedBorderWidth)
                               .value_or(ctx.thick().value_or(ctx.m3 ? 1.0 : 2.0));
    t.elevation = 0.0;
    t.radius = buttonRadius(ctx, &F::outlinedButtonRadius);
    setDisabled(t, ctx, fg, false);
    return t;
}

void buildToggleButtons(ToggleButtonsThemeData &t, const ComponentContext &ctx)
{
    const auto role = ctx.opt(&F::toggleButtonsSchemeColor);
    // The fill role also drives the selected foreground (its contrast role), the Material 2 border
    // and the hover, focus and splash overlays.
    const SchemeColor fillRole = role.value_or(S::primary);
    t.fillColor = ctx.c(fillRole);
    t.selectedColor
        = ctx.role(ctx.opt(&F::toggleButtonsSelectedForegroundSchemeColor), contrastRole(fillRole));
    // The colored flag exists only with component themes. An explicit unselected role beats it;
    // without either, unselected items use onSurface.
    const bool colored = ctx.sub && ctx.sub->unselectedToggleIsColored;
    if (const auto unselected = ctx.opt(&F::toggleButtonsUnselectedSchemeColor))
        t.color = ctx.c(*unselected);
    else
        t.color = colored ? t.fillColor : ctx.c(S::onSurface);
    t.disabledColor = withOpacity(ctx.c(S::onSurface), kDisabledForeground);
    // The border is the option, else outline in Material 3 and the fill role in Material 2.
    // Selected items reuse the same border.
    t.borderColor
        = ctx.role(ctx.opt(&F::toggleButtonsBorderSchemeColor), ctx.m3 ? S::outline : fillRole);
    t.selectedBorderColor = t.borderColor;
    t.disabledBorderColor = withOpacity(ctx.c(S::onSurface), kDisabledBackground);
    t.borderWidth = ctx.opt(&F::toggleButtonsBorderWidth).value_or(ctx.thin());
    // The radius is the option, the global radius, then 20 with component themes or 0 without. The
    // minimum size is 40 with component themes and 48 without.
    t.radius = ctx.radius(&F::toggleButtonsRadius, ctx.sub ? 20.0 : 0.0);
    t.minWidth = ctx.sub ? 40.0 : 48.0;
    t.minHeight = ctx.sub ? 40.0 : 48.0;
    t.hoverColor = withOpacity(t.fillColor, 0.08);
    t.focusColor = withOpacity(t.fillColor, 0.12);
    t.splashColor = withOpacity(t.fillColor, 0.12);
}

void buildSegmentedButton(SegmentedButtonThemeData &t, const ComponentContext &ctx)
{
    // Selected segments default to secondaryContainer, with the contrast role as foreground unless
    // the option overrides it.
    const SchemeColor selectedRole
        = ctx.opt(&F::segmentedButtonSchemeColor).value_or(S::secondaryContainer);
    t.selectedBackgroundColor = ctx.c(selectedRole);
    t.selectedForegroundColor = ctx.role(ctx.opt(&F::segmentedButtonSelectedForegroundSchemeColor),
                                         contrastRole(selectedRole));
    const bool colored = ctx.sub && ctx.sub->unselectedToggleIsColored;
    // An explicit unselected role wins. Otherwise colored segments get the selected fill at 30%,
    // and the rest get the zero colour.
    if (const auto unselected = ctx.opt(&F::segmentedButtonUnselectedSchemeColor))
        t.unselectedBackgroundColor = ctx.c(*unselected);
    else
        t.unselectedBackgroundColor
            = colored ? withOpacity(t.selectedBackgroundColor, 0.3) : ThemeColor(0u);
    t.unselectedForegroundColor
        = ctx.role(ctx.opt(&F::segmentedButtonUnselectedForegroundSchemeColor), S::onSurface);
    t.borderColor = ctx.role(ctx.opt(&F::segmentedButtonBorderSchemeColor), S::outline);
    t.disabledForegroundColor = withOpacity(ctx.c(S::onSurface), kDisabledForeground);
    t.disabledBorderColor = withOpacity(ctx.c(S::onSurface), kDisabledBackground);
    t.borderWidth = ctx.opt(&F::segmentedButtonBorderWidth).value_or(ctx.thin());
    // cornerRadius ends in a stadium when neither the option nor a global radius applies.
    t.radius = ctx.cornerRadius(&F::segmentedButtonRadius);
}

void buildFab(FloatingActionButtonThemeData &t, const ComponentContext &ctx)
{
    // The background is the option, else primaryContainer in Material 3 and secondary in Material
    // 2. The foreground follows its contrast role.
    const SchemeColor bgRole
        = ctx.opt(&F::fabSchemeColor).value_or(ctx.m3 ? S::primaryContainer : S::secondary);
    t.backgroundColor = ctx.c(bgRole);
    t.foregroundColor = ctx.role(ctx.opt(&F::fabForegroundSchemeColor), contrastRole(bgRole));
    t.elevation = 6.0;
    // Shape precedence: fabAlwaysCircular beats fabUseShape, and both need component themes.
    // fabUseShape takes the option, the global radius, then 16 or 28. Without either flag,
    // Material 3 uses 16 and Material 2 a stadium.
    t.alwaysCircular = ctx.sub && ctx.sub->fabAlwaysCircular;
    if (t.alwaysCircular)
        t.radius = CornerRadius::fullyRounded();
    else if (ctx.sub && ctx.sub->fabUseShape)
        t.radius = CornerRadius::circular(ctx.radius(&F::fabRadius, ctx.m3 ? 16.0 : 28.0));
    else
        t.radius = ctx.m3 ? CornerRadius::circular(16.0) : CornerRadius::fullyRounded();
    t.size = 56.0;
}

} // namespace

// Each builder reads only ctx and writes one member. Filled and filled tonal come from the same
// builder, with only the tonal flag differing.
void buildButtonThemes(ThemeData &theme, const ComponentContext &ctx)
{
    theme.textButtonTheme = textButton(ctx);
    theme.filledButtonTheme = filledButton(ctx, false);
    theme.filledTonalButtonTheme = filledButton(ctx, true);
    theme.elevatedButtonTheme = elevatedButton(ctx);
    theme.outlinedButtonTheme = outlinedButton(ctx);
    buildToggleButtons(theme.toggleButtonsTheme, ctx);
    buildSegmentedButton(theme.segmentedButtonTheme, ctx);
    buildFab(theme.floatingActionButtonTheme, ctx);
}

} // namespace quillary
