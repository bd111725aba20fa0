// Bottom sheets, menus, snack bars, popup menus, cards, dialogs, pickers, tooltips, dividers and
// icons.

#include "theme/data/component_context.h"
#include "theme/data/platform_info.h"

namespace quillary {

using S = SchemeColor;
using F = FlexSubThemesData;

namespace {

// Presence is tested, not the value, so an explicit 0.0 still goes through withOpacity instead of
// leaving the colour as it is.
ThemeColor withOptionalOpacity(ThemeColor c, std::optional<double> opacity)
{
    return opacity ? withOpacity(c, *opacity) : c;
}

// Every field gets a value: each optional setting falls back to a default picked by ctx.m3, e.g.
// with nothing set and m3 on, elevation 1.0, modal elevation 2.0 and a radius fallback of 28.0.
void buildBottomSheet(BottomSheetThemeData &t, const ComponentContext &ctx)
{
    // One fallback role serves both the normal and the modal background, so when neither setting
    // is given both sheets resolve to the same colour.
    const SchemeColor fallback = ctx.m3 ? S::surfaceContainerLow : S::surface;
    t.backgroundColor = ctx.role(ctx.opt(&F::bottomSheetBackgroundColor), fallback);
    t.elevation = ctx.opt(&F::bottomSheetElevation).value_or(ctx.m3 ? 1.0 : 4.0);
    t.modalBackgroundColor = ctx.role(ctx.opt(&F::bottomSheetModalBackgroundColor), fallback);
    t.modalElevation = ctx.opt(&F::bottomSheetModalElevation).value_or(ctx.m3 ? 2.0 : 8.0);
    t.radius = ctx.radius(&F::bottomSheetRadius, ctx.m3 ? 28.0 : 0.0);
    t.clipBehavior = ctx.opt(&F::bottomSheetClipBehavior).value_or(Clip::none);
    // The drag handle has no setting here: it is always onSurfaceVariant at 0.4 opacity.
    t.dragHandleColor = withOpacity(ctx.c(S::onSurfaceVariant), 0.4);
    t.shadowColor = ctx.m3Shadow();
    t.surfaceTintColor = ctx.surfaceTint();
}

// Fills the menu, menu bar and menu item themes of the given ThemeData from the same context; none
// of the three reads another's result.
void buildMenus(ThemeData &theme, const ComponentContext &ctx)
{
    MenuThemeData &menu = theme.menuTheme;
    menu.backgroundColor = withOptionalOpacity(
        ctx.role(ctx.opt(&F::menuSchemeColor), ctx.m3 ? S::surfaceContainer : S::surface),
        ctx.opt(&F::menuOpacity));
    menu.elevation = ctx.opt(&F::menuElevation).value_or(ctx.m3 ? 3.0 : 8.0);
    menu.radius = ctx.opt(&F::menuRadius).value_or(4.0);
    // With component themes the padding is always set; sides without a value are 0.
    menu.padding = ctx.sub ? ctx.sub->menuPadding.value_or(EdgePadding {})
                           : EdgePadding::symmetric(0.0, 8.0);
    menu.shadowColor = ctx.c(S::shadow);
    menu.surfaceTintColor = ctx.surfaceTint();

    MenuBarThemeData &bar = theme.menuBarTheme;
    bar.backgroundColor = ctx.role(ctx.opt(&F::menuBarBackgroundSchemeColor),
                                   ctx.m3 ? S::surfaceContainer : S::surface);
    bar.elevation = ctx.opt(&F::menuBarElevation).value_or(ctx.m3 ? 3.0 : 8.0);
    bar.radius = ctx.opt(&F::menuBarRadius).value_or(4.0);
    // This setting holds a colour rather than a scheme role, so it bypasses ctx.role and only the
    // fallback goes through ctx.c.
    bar.shadowColor = ctx.opt(&F::menuBarShadowColor).value_or(ctx.c(S::shadow));
    bar.surfaceTintColor = ctx.surfaceTint();

    MenuItemThemeData &item = theme.menuItemTheme;
    const auto fgRole = ctx.opt(&F::menuItemForegroundSchemeColor);
    item.backgroundColor = ctx.role(ctx.opt(&F::menuItemBackgroundSchemeColor), S::transparent);
    item.foregroundColor = ctx.role(fgRole, S::onSurface);
    // The icon follows the resolved foreground only when a foreground role was set; otherwise it
    // uses onSurfaceVariant while the text falls back to onSurface.
    item.iconColor = fgRole ? item.foregroundColor : ctx.c(S::onSurfaceVariant);
    const auto indicatorRole = ctx.opt(&F::menuIndicatorBackgroundSchemeColor);
    // A set indicator role is used at full strength; without one the highlight is onSurface at
    // 0.08 opacity.
    item.highlightBackgroundColor
        = indicatorRole ? ctx.c(*indicatorRole) : withOpacity(ctx.c(S::onSurface), 0.08);
    // The default pairs with the indicator: an indicator of primaryContainer gives
    // onPrimaryContainer via contrastRole, no indicator gives onSurface; an explicit foreground
    // setting overrides both.
    item.highlightForegroundColor
        = ctx.role(ctx.opt(&F::menuIndicatorForegroundSchemeColor),
                   indicatorRole ? contrastRole(*indicatorRole) : S::onSurface);
    item.highlightRadius = ctx.opt(&F::menuIndicatorRadius).value_or(0.0);
}

void buildSnackBar(SnackBarThemeData &t, const ComponentContext &ctx)
{
    // The background role is resolved first because the content text colour is derived from it and
    // has no setting: the default inverseSurface yields onInverseSurface text.
    const SchemeColor bgRole
        = ctx.opt(&F::snackBarBackgroundSchemeColor).value_or(S::inverseSurface);
    t.backgroundColor = ctx.c(bgRole);
    t.contentTextColor = ctx.c(contrastRole(bgRole));
    t.actionTextColor = ctx.role(ctx.opt(&F::snackBarActionSchemeColor),
                                 ctx.m3 ? S::inversePrimary : S::secondary);
    t.elevation = ctx.opt(&F::snackBarElevation).value_or(6.0);
    t.radius = ctx.radius(&F::snackBarRadius, 4.0);
}

void buildPopupMenu(PopupMenuThemeData &t, const ComponentContext &ctx)
{
    t.backgroundColor = withOptionalOpacity(
        ctx.role(ctx.opt(&F::popupMenuSchemeColor), ctx.m3 ? S::surfaceContainer : S::surface),
        ctx.opt(&F::popupMenuOpacity));
    // Three-way default: 3.0 when m3 is set, else 6.0 when ctx.sub is non-null, else 8.0.
    t.elevation = ctx.opt(&F::popupMenuElevation).value_or(ctx.m3 ? 3.0 : ctx.sub ? 6.0 : 8.0);
    // The popup menu keeps its own radius; the global radius would let highlights overflow.
    t.radius = ctx.opt(&F::popupMenuRadius).value_or(4.0);
    t.textColor = ctx.c(S::onSurface);
    t.shadowColor = ctx.c(S::shadow);
    t.surfaceTintColor = ctx.surfaceTint();
    // False without component settings; ctx.sub is checked before it is dereferenced.
    t.alignedDropdown = ctx.sub && ctx.sub->alignedDropdown;
}

void buildCard(CardThemeData &t, const ComponentContext &ctx)
{
    // Reads ctx.theme.cardColor, which must already hold its value; elevation 1.0 and margin 4.0
    // are fixed and have no setting.
    t.color = ctx.theme.cardColor;
    t.elevation = 1.0;
    t.radius = ctx.radius(&F::cardRadius, ctx.m3 ? 12.0 : 4.0);
    t.shadowColor = ctx.c(S::shadow);
    t.surfaceTintColor = ctx.surfaceTint();
    t.margin = 4.0;
}

double dialogRadius(const ComponentContext &ctx)
{
    const double fallback = ctx.m3 ? 28.0 : 4.0;
    if (!ctx.sub)
        return fallback;
    const FlexSubThemesData &s = *ctx.sub;
    if (s.adaptiveDialogRadius && s.adaptiveDialogRadius->appliesTo(ctx.platform))
        return s.dialogRadiusAdaptive.value_or(fallback);
    return ctx.radius(&F::dialogRadius, fallback);
}

// The dialog block runs first because the date and time pickers copy its background, radius,
// elevation and surface tint, so those assignments must stay above the picker blocks.
void buildDialogs(ThemeData &theme, const ComponentContext &ctx)
{
    DialogThemeData &dialog = theme.dialogTheme;
    const auto bgRole = ctx.opt(&F::dialogBackgroundSchemeColor);
    // Without a role the background comes from ctx.theme.dialogBackgroundColor, which must be set
    // before this runs.
    dialog.backgroundColor = bgRole ? ctx.c(*bgRole) : ctx.theme.dialogBackgroundColor;
    dialog.elevation = ctx.opt(&F::dialogElevation).value_or(ctx.m3 ? 6.0 : 24.0);
    dialog.radius = dialogRadius(ctx);
    dialog.shadowColor = ctx.c(S::shadow);
    dialog.surfaceTintColor = ctx.surfaceTint();
    dialog.titleColor = ctx.c(S::onSurface);
    dialog.contentColor = ctx.c(S::onSurfaceVariant);
    dialog.useInputDecoratorTheme = ctx.sub && ctx.sub->useInputDecoratorThemeInDialogs;

    DatePickerThemeData &date = theme.datePickerTheme;
    date.backgroundColor = dialog.backgroundColor;
    const auto headerRole = ctx.opt(&F::datePickerHeaderBackgroundSchemeColor);
    // Header priority: an explicit role, then with m3 the dialog background, otherwise primary.
    date.headerBackgroundColor = headerRole ? ctx.c(*headerRole)
        : ctx.m3                            ? dialog.backgroundColor
                                            : ctx.c(S::primary);
    // The foreground default mirrors the header choice: a tertiary header gives onTertiary, m3
    // gives onSurfaceVariant, otherwise onPrimary to match the primary header.
    date.headerForegroundColor = ctx.role(ctx.opt(&F::datePickerHeaderForegroundSchemeColor),
                                          headerRole   ? contrastRole(*headerRole)
                                              : ctx.m3 ? S::onSurfaceVariant
                                                       : S::onPrimary);
    date.dividerColor = ctx.role(ctx.opt(&F::datePickerDividerSchemeColor), S::outlineVariant);
    // Defaults to the dialog radius already computed, including an adaptive one.
    date.radius = ctx.opt(&F::datePickerDialogRadius).value_or(dialog.radius);
    date.elevation = dialog.elevation;
    date.surfaceTintColor = dialog.surfaceTintColor;
    date.todayColor = ctx.c(S::primary);

    TimePickerThemeData &time = theme.timePickerTheme;
    time.backgroundColor = dialog.backgroundColor;
    time.radius = ctx.opt(&F::timePickerDialogRadius).value_or(dialog.radius);
    time.elementRadius = ctx.opt(&F::timePickerElementRadius).value_or(ctx.m3 ? 8.0 : 4.0);
    time.elevation = dialog.elevation;
    time.dialBackgroundColor = ctx.c(S::surfaceContainerHighest);
    time.hourMinuteColor = ctx.c(S::surfaceContainerHighest);
    time.surfaceTintColor = dialog.surfaceTintColor;
}

// Colours come from the first branch that applies, in this priority: an explicit role, the
// match-background option, m3, then fixed colours keyed on ctx.light; radius, durations, padding
// and font size are set after the branches in every case.
void buildTooltip(TooltipThemeData &t, const ComponentContext &ctx)
{
    const auto role = ctx.opt(&F::tooltipSchemeColor);
    const auto opacity = ctx.opt(&F::tooltipOpacity);
    // Only the match-background branch sets a border colour; every other branch keeps the 0u given
    // here.
    t.borderColor = 0u;
    if (role) {
        t.backgroundColor = withOptionalOpacity(ctx.c(*role), opacity);
        // Text takes the contrast role of the chosen background, e.g. primary gives onPrimary.
        t.textColor = ctx.c(contrastRole(*role));
    } else if (ctx.desc.tooltipsMatchBackground) {
        // This branch applies 0.95 opacity unless one is set, whereas the explicit-role and m3
        // branches apply none when unset.
        t.backgroundColor = withOpacity(ctx.c(S::surfaceContainerLow), opacity.value_or(0.95));
        t.textColor = ctx.c(S::onSurface);
        t.borderColor = ctx.c(S::outlineVariant);
    } else if (ctx.m3) {
        t.backgroundColor = withOptionalOpacity(ctx.c(S::inverseSurface), opacity);
        t.textColor = ctx.c(S::onInverseSurface);
    } else {
        // Light themes use a fixed colour constant with white text, dark themes white with black
        // text, at 0.9 opacity unless one is set.
        t.backgroundColor
            = withOpacity(ctx.light ? ThemeColor(0xFF616161u) : ThemeColor(engine::kWhite),
                          opacity.value_or(0.9));
        t.textColor = ctx.light ? ThemeColor(engine::kWhite) : ThemeColor(engine::kBlack);
    }
    t.radius = ctx.opt(&F::tooltipRadius).value_or(4.0);
    // By default the tooltip shows with a 0 ms wait and stays for 1500 ms.
    t.waitDurationMs = ctx.opt(&F::tooltipWaitDurationMs).value_or(0);
    t.showDurationMs = ctx.opt(&F::tooltipShowDurationMs).value_or(1500);
    t.padding = EdgePadding::symmetric(8.0, 4.0);
    // Platforms for which isDesktop holds get 12.0 text, others 14.0; there is no setting for it.
    t.fontSize = isDesktop(ctx.platform) ? 12.0 : 14.0;
}

} // namespace

// Runs each surface builder once on the same ThemeData; no builder reads another's output, but
// ctx.theme.cardColor, ctx.theme.dialogBackgroundColor and theme.dividerColor are read here and
// must be set before this call.
void buildSurfaceThemes(ThemeData &theme, const ComponentContext &ctx)
{
    buildBottomSheet(theme.bottomSheetTheme, ctx);
    buildMenus(theme, ctx);
    buildSnackBar(theme.snackBarTheme, ctx);
    buildPopupMenu(theme.popupMenuTheme, ctx);
    buildCard(theme.cardTheme, ctx);
    buildDialogs(theme, ctx);
    buildTooltip(theme.tooltipTheme, ctx);
    // Brace values follow the divider field order: colour, thickness 1.0, space 16.0.
    theme.dividerTheme = {theme.dividerColor, 1.0, 16.0};
    theme.iconTheme = {ctx.c(S::onSurface), 24.0};
}

} // namespace quillary
