// App bar, bottom app bar, tab bar, search bar and search view.

#include "theme/data/color_rules.h"
#include "theme/data/component_context.h"
#include "theme/engine/blend.h"

namespace quillary {

using S = SchemeColor;
using F = FlexSubThemesData;

namespace {

// Dark background used by the material style and by the unstyled dark Material 2 app bar.
constexpr ThemeColor kMaterialDark = 0xFF121212u;

// The app bar background of a colour style, and the role of its foreground.
ThemeColor appBarStyleColor(const ComponentContext &ctx, std::optional<FlexAppBarStyle> style)
{
    // With no style set, Material 3 uses surface, while Material 2 uses primary in light mode and
    // kMaterialDark in dark mode.
    if (!style)
        return ctx.m3 ? ctx.c(S::surface) : ctx.light ? ctx.c(S::primary) : kMaterialDark;
    switch (*style) {
    case FlexAppBarStyle::primary:
        return ctx.c(S::primary);
    case FlexAppBarStyle::material:
        return ctx.light ? ThemeColor(engine::kWhite) : kMaterialDark;
    case FlexAppBarStyle::surface:
        return ctx.c(S::surface);
    case FlexAppBarStyle::background:
        return ctx.c(S::surfaceContainerLow);
    case FlexAppBarStyle::scaffoldBackground:
        return ctx.theme.scaffoldBackgroundColor;
    case FlexAppBarStyle::custom:
        return ctx.theme.schemeAppBarColor;
    }
    // Reached only for a value the switch does not name.
    return ctx.c(S::surface);
}

void buildAppBar(AppBarThemeData &t, const ComponentContext &ctx)
{
    const FlexColorScheme &d = ctx.desc;
    const auto bgRole = ctx.opt(&F::appBarBackgroundSchemeColor);
    // A background role from the sub-themes overrides the style entirely.
    const ThemeColor background = bgRole ? ctx.c(*bgRole) : appBarStyleColor(ctx, d.appBarStyle);
    // The opacity applies to either source of the background.
    t.backgroundColor = d.appBarOpacity ? withOpacity(background, *d.appBarOpacity) : background;
    const std::optional<FlexAppBarStyle> style = d.appBarStyle;
    // primaryStyle and surfaceStyle mirror appBarStyleColor's choices, so the foreground uses the
    // matching on-role. For example, no style in light Material 2 gives a primary background with
    // onPrimary text.
    const bool primaryStyle
        = !bgRole && (style == FlexAppBarStyle::primary || (!style && !ctx.m3 && ctx.light));
    const bool surfaceStyle = !bgRole
        && (style == FlexAppBarStyle::surface || style == FlexAppBarStyle::background
            || style == FlexAppBarStyle::scaffoldBackground || (!style && ctx.m3));
    // Order of precedence: the background role's contrast partner, then onPrimary, then onSurface.
    // The material and custom styles fall back to onColorFor on the background before opacity is
    // applied.
    const ThemeColor foreground = bgRole ? ctx.c(contrastRole(*bgRole))
        : primaryStyle                   ? ctx.c(S::onPrimary)
        : surfaceStyle                   ? ctx.c(S::onSurface)
                                         : ThemeColor(onColorFor(background.argb));
    const auto fgRole = ctx.opt(&F::appBarForegroundSchemeColor);
    t.foregroundColor = fgRole ? ctx.c(*fgRole) : foreground;
    // The icon colours fall back to foreground, not t.foregroundColor, so an explicit
    // appBarForegroundSchemeColor does not recolour the icons.
    t.iconColor
        = ctx.opt(&F::appBarIconSchemeColor) ? ctx.c(*ctx.sub->appBarIconSchemeColor) : foreground;
    t.actionsIconColor = ctx.opt(&F::appBarActionsIconSchemeColor)
        ? ctx.c(*ctx.sub->appBarActionsIconSchemeColor)
        : (surfaceStyle && ctx.m3 ? ctx.c(S::onSurfaceVariant) : foreground);
    t.elevation = d.appBarElevation.value_or(ctx.m3 ? 0.0 : 4.0);
    // With scroll-under turned off, the scrolled elevation equals the resting elevation, so
    // nothing changes on scroll.
    if (ctx.theme.appBarScrollUnderOff)
        t.scrolledUnderElevation = t.elevation;
    else
        t.scrolledUnderElevation
            = ctx.opt(&F::appBarScrolledUnderElevation).value_or(ctx.m3 ? 3.0 : t.elevation);
    // Titles are centred by default only on iOS and macOS.
    t.centerTitle = ctx.opt(&F::appBarCenterTitle)
                        .value_or(ctx.platform == TargetPlatform::iOS
                                  || ctx.platform == TargetPlatform::macOS);
    t.surfaceTintColor = ctx.surfaceTint();
    t.shadowColor = ctx.c(S::shadow);
    t.transparentStatusBar = d.transparentStatusBar;
    t.toolbarHeight = ctx.m3 ? 64.0 : 56.0;
}

void buildBottomAppBar(BottomAppBarThemeData &t, const ComponentContext &ctx)
{
    t.color
        = ctx.role(ctx.opt(&F::bottomAppBarSchemeColor), ctx.m3 ? S::surfaceContainer : S::surface);
    t.elevation = ctx.desc.bottomAppBarElevation.value_or(ctx.m3 ? 3.0 : 8.0);
    t.height = ctx.opt(&F::bottomAppBarHeight).value_or(ctx.m3 ? 80.0 : 56.0);
    t.surfaceTintColor = ctx.surfaceTint();
    t.shadowColor = ctx.m3Shadow();
}

void buildTabBar(TabBarThemeData &t, const ComponentContext &ctx, const AppBarThemeData &appBar)
{
    // An unset style behaves as forAppBar, so the tabs follow the app bar's foreground.
    const FlexTabBarStyle style = ctx.desc.tabBarStyle.value_or(FlexTabBarStyle::forAppBar);
    ThemeColor label;
    ThemeColor unselected;
    switch (style) {
    case FlexTabBarStyle::forAppBar:
        // Reads the app bar theme that was already built, so buildAppBar must run before this.
        label = appBar.foregroundColor;
        unselected = withOpacity(appBar.foregroundColor, 0.7);
        break;
    case FlexTabBarStyle::forBackground:
        label = ctx.c(S::primary);
        unselected = ctx.m3 ? ctx.c(S::onSurfaceVariant) : withOpacity(ctx.c(S::onSurface), 0.6);
        break;
    case FlexTabBarStyle::toolkitDefault:
        label = ctx.m3 ? ctx.c(S::primary) : ctx.light ? ctx.c(S::onPrimary) : ctx.c(S::onSurface);
        unselected = ctx.m3 ? ctx.c(S::onSurfaceVariant) : withOpacity(label, 0.7);
        break;
    case FlexTabBarStyle::universal:
        // A 40 percent blend between primary and onSurface.
        label = engine::blendPercent(ctx.c(S::primary).argb, ctx.c(S::onSurface).argb, 40.0);
        unselected = withOpacity(ctx.c(S::onSurface), 0.6);
        break;
    }
    if (const auto item = ctx.opt(&F::tabBarItemSchemeColor))
        label = ctx.c(*item);
    const auto unselectedRole = ctx.opt(&F::tabBarUnselectedItemSchemeColor);
    const auto unselectedOpacity = ctx.opt(&F::tabBarUnselectedItemOpacity);
    // Either override rebuilds the unselected colour. A role alone is fully opaque, and an opacity
    // alone fades the label colour; for example, opacity 0.5 with no role gives the label at 0.5.
    if (unselectedRole || unselectedOpacity) {
        const ThemeColor base = unselectedRole ? ctx.c(*unselectedRole) : label;
        unselected = withOpacity(base, unselectedOpacity.value_or(unselectedRole ? 1.0 : 0.7));
    }
    t.labelColor = label;
    t.unselectedLabelColor = unselected;
    // The indicator follows the final label colour, so a tabBarItemSchemeColor override moves it
    // too.
    t.indicatorColor = ctx.opt(&F::tabBarIndicatorSchemeColor)
        ? ctx.c(*ctx.sub->tabBarIndicatorSchemeColor)
        : label;
    t.indicatorSize = ctx.opt(&F::tabBarIndicatorSize)
                          .value_or(ctx.m3 ? TabBarIndicatorSize::label : TabBarIndicatorSize::tab);
    t.indicatorWeight = ctx.opt(&F::tabBarIndicatorWeight).value_or(ctx.m3 ? 3.0 : 2.0);
    t.indicatorTopRadius = ctx.opt(&F::tabBarIndicatorTopRadius).value_or(ctx.m3 ? 3.0 : 0.0);
    // 0u has zero alpha, so Material 2 shows no divider by default.
    t.dividerColor = ctx.opt(&F::tabBarDividerColor)
                         .value_or(ctx.m3 ? ctx.c(S::outlineVariant) : ThemeColor(0u));
    t.dividerHeight = ctx.m3 ? 1.0 : 0.0;
    t.tabAlignment = ctx.opt(&F::tabBarTabAlignment).value_or(TabAlignment::fill);
    t.indicatorAnimation
        = ctx.opt(&F::tabBarIndicatorAnimation).value_or(TabIndicatorAnimation::linear);
    t.overlayColor = withOpacity(label, 0.08);
}

void buildSearch(SearchBarThemeData &bar, SearchViewThemeData &view, const ComponentContext &ctx)
{
    // The global radius is used only when sub-themes exist, searchUseGlobalShape is on, and a
    // global radius is set.
    const bool global = ctx.sub && ctx.sub->searchUseGlobalShape && ctx.globalRadius;
    bar.backgroundColor
        = ctx.role(ctx.opt(&F::searchBarBackgroundSchemeColor), S::surfaceContainerHigh);
    bar.elevation = ctx.opt(&F::searchBarElevation).value_or(6.0);
    // The bar's own radius beats the global radius, which beats fully rounded.
    if (const auto r = ctx.opt(&F::searchBarRadius))
        bar.radius = CornerRadius::circular(*r);
    else
        bar.radius
            = global ? CornerRadius::circular(*ctx.globalRadius) : CornerRadius::fullyRounded();
    bar.shadowColor = ctx.c(S::shadow);
    bar.surfaceTintColor = ctx.surfaceTint();
    bar.textColor = ctx.c(S::onSurface);
    bar.hintColor = ctx.c(S::onSurfaceVariant);

    view.backgroundColor
        = ctx.role(ctx.opt(&F::searchViewBackgroundSchemeColor), S::surfaceContainerHigh);
    view.elevation = ctx.opt(&F::searchViewElevation).value_or(6.0);
    // The view follows the same precedence, but falls back to 28.
    view.radius = ctx.opt(&F::searchViewRadius).value_or(global ? *ctx.globalRadius : 28.0);
    view.headerHeight = ctx.opt(&F::searchViewHeaderHeight).value_or(56.0);
    view.dividerColor = ctx.c(S::outline);
    view.surfaceTintColor = ctx.surfaceTint();
}

} // namespace

void buildBarThemes(ThemeData &theme, const ComponentContext &ctx)
{
    buildAppBar(theme.appBarTheme, ctx);
    buildBottomAppBar(theme.bottomAppBarTheme, ctx);
    // Must follow buildAppBar, because the tab bar takes its default colours from the finished app
    // bar theme.
    buildTabBar(theme.tabBarTheme, ctx, theme.appBarTheme);
    buildSearch(theme.searchBarTheme, theme.searchViewTheme, ctx);
}

} // namespace quillary
