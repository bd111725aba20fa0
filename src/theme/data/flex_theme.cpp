// FlexColorScheme::toTheme(): the complete ThemeData of a scheme description.

#include "theme/data/app_const.h"
#include "theme/data/component_context.h"
#include "theme/data/platform_info.h"
#include "theme/data/splash_type_enum.h"
#include "theme/data/surface_blend.h"
#include "theme/engine/blend.h"

namespace quillary {

using S = SchemeColor;
using engine::Argb;

namespace {

// Resolves the scaffold color in priority order. First comes an explicit sub-theme scheme color,
// then pure white or black for lightIsWhite or darkIsTrueBlack. Otherwise the chosen base grey is
// blended toward tint by the surface mode's scaffold percentage at the scheme's blend level.
ThemeColor scaffoldColor(const FlexColorScheme &d, const ThemeColorScheme &scheme, Argb tint)
{
    const bool light = d.brightness == engine::Brightness::light;
    // Turns the optional into a pointer so that a missing sub-theme block reads as null in each
    // test below.
    const FlexSubThemesData *sub = d.subThemesData ? &*d.subThemesData : nullptr;
    if (sub && sub->scaffoldBackgroundSchemeColor)
        return scheme.color(*sub->scaffoldBackgroundSchemeColor);
    if (light && d.lightIsWhite)
        return engine::kWhite;
    if (!light && d.darkIsTrueBlack)
        return engine::kBlack;
    const SurfaceGreys greys = surfaceGreys(d.brightness, false);
    const FlexScaffoldBaseColor base = sub && sub->scaffoldBackgroundBaseColor
        ? *sub->scaffoldBackgroundBaseColor
        : (d.useMaterial3 ? FlexScaffoldBaseColor::surfaceContainerLowest
                          : FlexScaffoldBaseColor::surface);
    // The plain argument is false here because the white and true-black cases have already
    // returned above.
    const SurfaceBlend blend = surfaceBlend(d.surfaceMode, d.blendLevel, false);
    return engine::blendPercent(scaffoldBase(base, greys, d.brightness), tint, blend.scaffold);
}

// Starts from surfaceContainerHigh under Material 3 or surface under Material 2. Tertiary
// container is mixed in only when the surface mode asks for it, by blend.dialog percent. plain
// tells surfaceBlend whether the mode's white or true-black option is on.
ThemeColor dialogColor(const FlexColorScheme &d, const ThemeColorScheme &scheme)
{
    const ThemeColor base = scheme.color(d.useMaterial3 ? S::surfaceContainerHigh : S::surface);
    const bool plain
        = d.brightness == engine::Brightness::light ? d.lightIsWhite : d.darkIsTrueBlack;
    const SurfaceBlend blend = surfaceBlend(d.surfaceMode, d.blendLevel, plain);
    if (!blend.dialogUsesTertiary)
        return base;
    return engine::blendPercent(base.argb, scheme.color(S::tertiaryContainer).argb, blend.dialog);
}

// An empty adaptive setting never applies, so every adaptive override has to be switched on
// explicitly.
bool applies(const std::optional<FlexAdaptive> &adaptive, TargetPlatform platform)
{
    return adaptive && adaptive->appliesTo(platform);
}

// Fills the theme-wide fields. It reads t.colorScheme through cs, so the caller must set the color
// scheme before calling it.
void setTopLevel(ThemeData &t, const FlexColorScheme &d, const SchemeColors &colors)
{
    const bool light = d.brightness == engine::Brightness::light;
    const bool m3 = d.useMaterial3;
    const FlexSubThemesData *sub = d.subThemesData ? &*d.subThemesData : nullptr;
    const ThemeColorScheme &cs = t.colorScheme;
    t.brightness = d.brightness;
    t.useMaterial3 = m3;
    t.componentThemes = sub != nullptr;
    // An explicit platform wins, otherwise the running platform is used. Every later platform test
    // in this function reads t.platform.
    t.platform = d.platform.value_or(actualPlatform());

    t.useMaterial3Typography
        = sub && sub->useMaterial3Typography ? *sub->useMaterial3Typography : m3;
    // Material 3 text uses onSurface, while Material 2 uses a fixed dark color on light themes and
    // white on dark ones.
    const ThemeColor textColor = m3 ? cs.onSurface()
        : light                     ? ThemeColor(0xDD000000u)
                                    : ThemeColor(engine::kWhite);
    t.textTheme = TextTheme::typography(t.useMaterial3Typography, textColor);
    t.primaryTextTheme = t.textTheme.withColor(cs.onPrimary());
    // The app font is applied after both text themes are colored, so AppConst::textTheme receives
    // themes that already carry their colors.
    if (d.useAppFont) {
        t.fontFamily = AppConst::fontFamily();
        t.textTheme = AppConst::textTheme(t.textTheme);
        t.primaryTextTheme = AppConst::textTheme(t.primaryTextTheme);
    }

    t.visualDensity = d.visualDensity;
    // When unset, the tap target is shrinkWrap on desktop platforms and padded on all others.
    t.materialTapTargetSize = d.materialTapTargetSize.value_or(
        isDesktop(t.platform) ? MaterialTapTargetSize::shrinkWrap : MaterialTapTargetSize::padded);

    // This fallback is also the result when sub-themes are absent, because the branch below never
    // runs in that case.
    const SplashKind fallback = defaultSplashKind(t.platform, false, m3);
    t.splashKind = fallback;
    if (sub) {
        if (applies(sub->adaptiveSplash, t.platform) && sub->splashTypeAdaptive)
            t.splashKind = *sub->splashTypeAdaptive;
        else
            t.splashKind = sub->splashType.value_or(fallback);
    }

    t.scaffoldBackgroundColor = scaffoldColor(d, cs, cs.surfaceTint().argb);
    t.canvasColor = m3 ? cs.surface() : ThemeColor(light ? 0xFFFAFAFAu : 0xFF303030u);
    t.cardColor = m3 ? cs.surfaceContainerLow() : cs.surface();
    const bool m2Divider = !m3 || (sub && sub->useM2StyleDividerInM3);
    t.dividerColor = m2Divider ? withOpacity(cs.onSurface(), 0.12) : cs.outlineVariant();
    t.dialogBackgroundColor = dialogColor(d, cs);
    t.primaryColor = light || m3 ? cs.primary() : cs.surface();
    t.disabledColor = withOpacity(cs.onSurface(), 0.38);
    t.hintColor = m3 ? cs.onSurfaceVariant() : withOpacity(cs.onSurface(), 0.6);
    // Both flags are false whenever sub-themes are absent, whatever their defaults in
    // FlexSubThemesData.
    t.interactionEffects = sub && sub->interactionEffects;
    t.tintedDisabledControls = sub && sub->tintedDisabledControls;
    // With interaction effects on, the state colors are primary at 8% for hover and 10% for focus,
    // highlight and splash. With them off, onSurface is used at the same opacities.
    const ThemeColor state = t.interactionEffects ? cs.primary() : cs.onSurface();
    t.hoverColor = withOpacity(state, 0.08);
    t.focusColor = withOpacity(state, 0.10);
    t.highlightColor = withOpacity(state, 0.10);
    t.splashColor = withOpacity(state, 0.10);
    t.shadowColor = cs.shadow();
    // Falls back to tertiaryContainer when the effective colors carry no app bar color.
    t.schemeAppBarColor = colors.appBarColor.value_or(cs.tertiaryContainer().argb);

    // The elevation overlay is turned on only for Material 2 dark themes.
    t.applyElevationOverlayColor = !m3 && !light;
    t.removeElevationTint = sub && applies(sub->adaptiveRemoveElevationTint, t.platform);
    t.elevationShadowsBack = sub && applies(sub->adaptiveElevationShadowsBack, t.platform);
    t.appBarScrollUnderOff = sub && applies(sub->adaptiveAppBarScrollUnderOff, t.platform);
    // Without sub-themes, defaultRadius keeps whatever value ThemeData starts with.
    if (sub)
        t.defaultRadius = applies(sub->adaptiveRadius, t.platform) ? sub->defaultRadiusAdaptive
                                                                   : sub->defaultRadius;
    t.thinBorderWidth = sub && sub->thinBorderWidth ? *sub->thinBorderWidth : 1.0;
    t.thickBorderWidth = sub && sub->thickBorderWidth ? *sub->thickBorderWidth : 2.0;
    t.cupertinoApplyThemeToAll = d.cupertinoApplyThemeToAll;
    t.codeTheme = d.codeTheme;
    t.topicTheme = d.topicTheme;
}

} // namespace

// Derives the color scheme from this description first, then builds the theme from it.
ThemeData FlexColorScheme::toTheme() const
{
    return toTheme(toScheme());
}

// Order matters here. The color scheme is set first, then setTopLevel fills the top-level fields,
// and only then does the context capture theme.platform and theme.defaultRadius as resolved. The
// component builders then run one after another on the same theme object.
ThemeData FlexColorScheme::toTheme(const engine::ColorScheme &scheme) const
{
    ThemeData theme;
    theme.colorScheme = ThemeColorScheme::from(scheme);
    setTopLevel(theme, *this, effectiveColors());
    const ComponentContext ctx {*this,
                                subThemesData ? &*subThemesData : nullptr,
                                theme,
                                useMaterial3,
                                brightness == engine::Brightness::light,
                                theme.platform,
                                theme.defaultRadius};
    buildInputThemes(theme, ctx);
    buildBarThemes(theme, ctx);
    buildNavigationThemes(theme, ctx);
    buildButtonThemes(theme, ctx);
    buildSelectionThemes(theme, ctx);
    buildSurfaceThemes(theme, ctx);
    return theme;
}

} // namespace quillary
