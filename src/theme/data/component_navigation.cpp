// Navigation drawer, bottom navigation bar, navigation bar and navigation rail.

#include "theme/data/component_context.h"

namespace quillary {

using S = SchemeColor;
using F = FlexSubThemesData;

namespace {

// Builds the drawer, bottom navigation bar, navigation bar and navigation rail themes from a
// ComponentContext. Two helpers are shared: muted dims unselected colours to 60%, and background
// applies an optional opacity to a role colour. For indicator-based items, the selected foreground
// defaults to the contrast role of the indicator role, so a changed indicator keeps readable
// items. buildNavigationThemes runs the four builders, each writing its own ThemeData member.
constexpr double kMutedOpacity = 0.6;

ThemeColor muted(ThemeColor color, bool mute)
{
    // A false mute returns the colour untouched; a true one returns it at 60% opacity.
    return mute ? withOpacity(color, kMutedOpacity) : color;
}

// A background role with an optional opacity.
ThemeColor background(const ComponentContext &ctx, std::optional<SchemeColor> role,
                      SchemeColor fallback, std::optional<double> opacity)
{
    const ThemeColor c = ctx.role(role, fallback);
    // The opacity is applied only when set. For example, an opacity of 0.5 yields the role colour
    // at half opacity.
    return opacity ? withOpacity(c, *opacity) : c;
}

void buildDrawer(DrawerThemeData &t, const ComponentContext &ctx)
{
    const auto bgRole = ctx.opt(&F::drawerBackgroundSchemeColor);
    // The background is the option, else surfaceContainerLow in Material 3. In Material 2 with no
    // option, the next step replaces it with the theme's canvas colour.
    t.backgroundColor = ctx.role(bgRole, ctx.m3 ? S::surfaceContainerLow : S::surface);
    if (!ctx.m3 && !bgRole)
        t.backgroundColor = ctx.theme.canvasColor;
    // This flag is true whenever component themes exist, even if no background option is set.
    t.backgroundIsThemed = ctx.sub != nullptr;
    t.radius = ctx.radius(&F::drawerRadius, ctx.m3 ? 16.0 : 0.0);
    t.elevation = ctx.opt(&F::drawerElevation).value_or(ctx.m3 ? 1.0 : 16.0);
    // The width is 304 with component themes or in Material 2, and 360 only in Material 3 without
    // component themes.
    t.width = ctx.opt(&F::drawerWidth).value_or(ctx.sub || !ctx.m3 ? 304.0 : 360.0);
    t.shadowColor = ctx.m3Shadow();
    t.surfaceTintColor = ctx.surfaceTint();
    const auto indicatorRole = ctx.opt(&F::drawerIndicatorSchemeColor);
    t.indicatorColor = background(ctx, indicatorRole, S::secondaryContainer,
                                  ctx.opt(&F::drawerIndicatorOpacity));
    // The indicator width default is derived from the width just set, so it must come after it.
    // For example, 304 gives 280 and 360 gives 336.
    t.indicatorWidth = ctx.opt(&F::drawerIndicatorWidth).value_or(t.width - 24.0);
    t.indicatorRadius = ctx.cornerRadius(&F::drawerIndicatorRadius);
    // Selected items contrast with the indicator role. Unselected items contrast with the
    // background role if one is set, else they use onSurfaceVariant.
    t.selectedItemColor = ctx.role(ctx.opt(&F::drawerSelectedItemSchemeColor),
                                   contrastRole(indicatorRole.value_or(S::secondaryContainer)));
    t.unselectedItemColor = ctx.role(ctx.opt(&F::drawerUnselectedItemSchemeColor),
                                     bgRole ? contrastRole(*bgRole) : S::onSurfaceVariant);
}

void buildBottomNavigationBar(BottomNavigationBarThemeData &t, const ComponentContext &ctx)
{
    t.backgroundColor = background(ctx, ctx.opt(&F::bottomNavigationBarBackgroundSchemeColor),
                                   ctx.m3 ? S::surfaceContainer : S::surface,
                                   ctx.opt(&F::bottomNavigationBarOpacity));
    // The elevation is 3 in Material 3 and 8 in Material 2.
    t.elevation = ctx.opt(&F::bottomNavigationBarElevation).value_or(ctx.m3 ? 3.0 : 8.0);
    t.selectedLabelColor
        = ctx.role(ctx.opt(&F::bottomNavigationBarSelectedLabelSchemeColor), S::primary);
    t.selectedIconColor
        = ctx.role(ctx.opt(&F::bottomNavigationBarSelectedIconSchemeColor), S::primary);
    // Here muting defaults to true, including without component themes. The navigation bar and
    // rail, by contrast, mute only when their component flag is set.
    t.unselectedLabelColor = muted(
        ctx.role(ctx.opt(&F::bottomNavigationBarUnselectedLabelSchemeColor), S::onSurfaceVariant),
        ctx.opt(&F::bottomNavigationBarMutedUnselectedLabel).value_or(true));
    t.unselectedIconColor = muted(
        ctx.role(ctx.opt(&F::bottomNavigationBarUnselectedIconSchemeColor), S::onSurfaceVariant),
        ctx.opt(&F::bottomNavigationBarMutedUnselectedIcon).value_or(true));
    // Without component themes, both selected and unselected labels are shown.
    t.showSelectedLabels = ctx.sub ? ctx.sub->bottomNavigationBarShowSelectedLabels : true;
    t.showUnselectedLabels = ctx.sub ? ctx.sub->bottomNavigationBarShowUnselectedLabels : true;
    t.selectedLabelSize
        = ctx.opt(&F::bottomNavigationBarSelectedLabelSize).value_or(ctx.m3 ? 12.0 : 14.0);
    t.unselectedLabelSize = ctx.opt(&F::bottomNavigationBarUnselectedLabelSize).value_or(12.0);
    t.selectedIconSize = ctx.opt(&F::bottomNavigationBarSelectedIconSize).value_or(24.0);
    t.unselectedIconSize = ctx.opt(&F::bottomNavigationBarUnselectedIconSize).value_or(24.0);
}

void buildNavigationBar(NavigationBarThemeData &t, const ComponentContext &ctx)
{
    t.backgroundColor
        = background(ctx, ctx.opt(&F::navigationBarBackgroundSchemeColor),
                     ctx.m3 ? S::surfaceContainer : S::surface, ctx.opt(&F::navigationBarOpacity));
    // The elevation defaults to 3 in Material 3 and 0 in Material 2. The height defaults to 80 or
    // 62.
    t.elevation = ctx.opt(&F::navigationBarElevation).value_or(ctx.m3 ? 3.0 : 0.0);
    t.height = ctx.opt(&F::navigationBarHeight).value_or(ctx.m3 ? 80.0 : 62.0);
    const auto indicatorRole = ctx.opt(&F::navigationBarIndicatorSchemeColor);
    // The selected icon sits on the indicator, so it takes the indicator role's contrast. The
    // selected label defaults to onSurface instead.
    t.selectedIconColor = ctx.role(ctx.opt(&F::navigationBarSelectedIconSchemeColor),
                                   contrastRole(indicatorRole.value_or(S::secondaryContainer)));
    t.selectedLabelColor
        = ctx.role(ctx.opt(&F::navigationBarSelectedLabelSchemeColor), S::onSurface);
    t.unselectedIconColor
        = muted(ctx.role(ctx.opt(&F::navigationBarUnselectedIconSchemeColor), S::onSurfaceVariant),
                ctx.sub && ctx.sub->navigationBarMutedUnselectedIcon);
    t.unselectedLabelColor
        = muted(ctx.role(ctx.opt(&F::navigationBarUnselectedLabelSchemeColor), S::onSurfaceVariant),
                ctx.sub && ctx.sub->navigationBarMutedUnselectedLabel);
    t.indicatorColor = background(ctx, indicatorRole, S::secondaryContainer,
                                  ctx.opt(&F::navigationBarIndicatorOpacity));
    t.indicatorRadius = ctx.cornerRadius(&F::navigationBarIndicatorRadius);
    t.labelBehavior = ctx.opt(&F::navigationBarLabelBehavior)
                          .value_or(NavigationDestinationLabelBehavior::alwaysShow);
    // The tint is dropped only when the adaptive setting exists and applies to ctx.platform.
    // Otherwise surfaceTint() decides, which gives the zero colour in Material 2 or when elevation
    // tint is removed.
    const bool removeTint = ctx.sub && ctx.sub->adaptiveRemoveNavigationBarTint
        && ctx.sub->adaptiveRemoveNavigationBarTint->appliesTo(ctx.platform);
    t.surfaceTintColor = removeTint ? ThemeColor(0u) : ctx.surfaceTint();
    t.shadowColor = ctx.m3Shadow();
    t.selectedLabelSize = ctx.opt(&F::navigationBarSelectedLabelSize).value_or(12.0);
    t.unselectedLabelSize = ctx.opt(&F::navigationBarUnselectedLabelSize).value_or(12.0);
    t.selectedIconSize = ctx.opt(&F::navigationBarSelectedIconSize).value_or(24.0);
    t.unselectedIconSize = ctx.opt(&F::navigationBarUnselectedIconSize).value_or(24.0);
}

void buildNavigationRail(NavigationRailThemeData &t, const ComponentContext &ctx)
{
    t.backgroundColor = background(ctx, ctx.opt(&F::navigationRailBackgroundSchemeColor),
                                   S::surface, ctx.opt(&F::navigationRailOpacity));
    t.elevation = ctx.opt(&F::navigationRailElevation).value_or(0.0);
    // With component themes the rail's own flag decides; without them, only Material 3 uses an
    // indicator.
    t.useIndicator = ctx.sub ? ctx.sub->navigationRailUseIndicator : ctx.m3;
    const auto indicatorRole = ctx.opt(&F::navigationRailIndicatorSchemeColor);
    // With an indicator, the selected icon takes the indicator role's contrast. Without one, it
    // sits on the rail background and defaults to primary.
    t.selectedIconColor = ctx.role(
        ctx.opt(&F::navigationRailSelectedIconSchemeColor),
        t.useIndicator ? contrastRole(indicatorRole.value_or(S::secondaryContainer)) : S::primary);
    // The selected label defaults to onSurface in Material 3 and primary in Material 2.
    t.selectedLabelColor = ctx.role(ctx.opt(&F::navigationRailSelectedLabelSchemeColor),
                                    ctx.m3 ? S::onSurface : S::primary);
    t.unselectedIconColor
        = muted(ctx.role(ctx.opt(&F::navigationRailUnselectedIconSchemeColor), S::onSurfaceVariant),
                ctx.sub && ctx.sub->navigationRailMutedUnselectedIcon);
    t.unselectedLabelColor = muted(
        ctx.role(ctx.opt(&F::navigationRailUnselectedLabelSchemeColor), S::onSurfaceVariant),
        ctx.sub && ctx.sub->navigationRailMutedUnselectedLabel);
    t.labelType = ctx.opt(&F::navigationRailLabelType).value_or(NavigationRailLabelType::none);
    t.indicatorColor = background(ctx, indicatorRole, S::secondaryContainer,
                                  ctx.opt(&F::navigationRailIndicatorOpacity));
    t.indicatorRadius = ctx.cornerRadius(&F::navigationRailIndicatorRadius);
    t.selectedLabelSize = ctx.opt(&F::navigationRailSelectedLabelSize).value_or(12.0);
    t.unselectedLabelSize = ctx.opt(&F::navigationRailUnselectedLabelSize).value_or(12.0);
    t.selectedIconSize = ctx.opt(&F::navigationRailSelectedIconSize).value_or(24.0);
    t.unselectedIconSize = ctx.opt(&F::navigationRailUnselectedIconSize).value_or(24.0);
    // The defaults are a group alignment of -1.0, a minimum width of 80 (Material 3) or 72
    // (Material 2) and an extended width of 256.
    t.groupAlignment = ctx.opt(&F::navigationRailGroupAlignment).value_or(-1.0);
    t.minWidth = ctx.opt(&F::navigationRailMinWidth).value_or(ctx.m3 ? 80.0 : 72.0);
    t.minExtendedWidth = ctx.opt(&F::navigationRailMinExtendedWidth).value_or(256.0);
}

} // namespace

void buildNavigationThemes(ThemeData &theme, const ComponentContext &ctx)
{
    buildDrawer(theme.drawerTheme, ctx);
    buildBottomNavigationBar(theme.bottomNavigationBarTheme, ctx);
    buildNavigationBar(theme.navigationBarTheme, ctx);
    buildNavigationRail(theme.navigationRailTheme, ctx);
}

} // namespace quillary
