/*
 * Turns the theme controller's settings into light and dark ThemeData along two paths.
 * description() gathers the settings of one mode into a FlexColorScheme, choosing each light or
 * dark value by the requested brightness. flexTheme() resolves its colour scheme once, then builds
 * a second description whose code and topic themes are harmonised toward that scheme's surface
 * tint. plainTheme() keeps the same colour scheme but clears the engine's component and surface
 * options before building. buildThemePair() chooses the path from useFlexColorScheme.
 */
#include "theme/data/theme_builders.h"

#include "theme/data/adaptive_response.h"
#include "theme/data/app_color.h"
#include "theme/data/platform_info.h"
#include "theme/data/visual_density_enum.h"
#include "theme/theme_controller.h"

#include <algorithm>

namespace quillary {

using engine::Brightness;

namespace {

// Chooses the light or dark variant of a setting; both arguments are read from the controller
// before the choice is made.
template<class T> T pick(bool light, const T &lightValue, const T &darkValue)
{
    return light ? lightValue : darkValue;
}

// Unwraps an optional setting colour to its raw ARGB value and keeps an empty one empty.
std::optional<Argb> argbOf(const std::optional<ArgbColor> &c)
{
    return c ? std::optional<Argb>(c->value) : std::nullopt;
}

// Key colour options for one mode: the use flags are shared by both modes, while each keep flag
// has its own light and dark setting.
FlexKeyColors keyColorsOf(const ThemeController &c, bool light)
{
    FlexKeyColors k;
    k.useKeyColors = c.useKeyColors();
    k.useSecondary = c.useSecondary();
    k.useTertiary = c.useTertiary();
    k.useError = c.useError();
    k.keepPrimary = pick(light, c.keepPrimary(), c.keepDarkPrimary());
    k.keepSecondary = pick(light, c.keepSecondary(), c.keepDarkSecondary());
    k.keepTertiary = pick(light, c.keepTertiary(), c.keepDarkTertiary());
    k.keepError = pick(light, c.keepError(), c.keepDarkError());
    k.keepPrimaryContainer = pick(light, c.keepPrimaryContainer(), c.keepDarkPrimaryContainer());
    k.keepSecondaryContainer
        = pick(light, c.keepSecondaryContainer(), c.keepDarkSecondaryContainer());
    k.keepTertiaryContainer = pick(light, c.keepTertiaryContainer(), c.keepDarkTertiaryContainer());
    k.keepErrorContainer = pick(light, c.keepErrorContainer(), c.keepDarkErrorContainer());
    k.contrastLevel = c.dynamicContrastLevel();
    // The dark description keeps the engine's default for the on-container colours.
    k.expressiveOnContainer = light && c.expressiveOnContainer();
    k.useLegacyMonochromeSeedBehavior = c.useLegacyMonochromeSeedBehavior();
    return k;
}

void setToneSetup(FlexColorScheme &d, const ThemeController &c, bool light)
{
    // An out-of-range tone setup index is clamped to the first or last variant instead of being
    // rejected, so -1 yields variant 0.
    const int position = std::clamp(c.usedFlexToneSetup(), 0, engine::kSchemeVariantCount - 1);
    const auto variant = engine::SchemeVariant(position);
    // Dynamic variants take no tone modifiers: only the variant is stored and the tones keep their
    // default.
    if (engine::isDynamic(variant)) {
        d.variant = variant;
        return;
    }
    engine::ToneModifiers modifiers;
    modifiers.higherContrastFixed = c.higherContrastFixed();
    modifiers.monochromeSurfaces = pick(light, c.useMonoSurfacesLight(), c.useMonoSurfacesDark());
    modifiers.onMainsUseBlackWhite = pick(light, c.onMainsUseBWLight(), c.onMainsUseBWDark());
    modifiers.onSurfacesUseBlackWhite
        = pick(light, c.onSurfacesUseBWLight(), c.onSurfacesUseBWDark());
    modifiers.surfacesUseBlackWhite = pick(light, c.surfacesUseBWLight(), c.surfacesUseBWDark());
    // Reads d.brightness, so description() must set the brightness before calling this.
    d.tones = engine::withModifiers(engine::toneSetup(variant, d.brightness), modifiers);
}

// The scheme description; without `source` the extensions stay at their base colours (the
// first pass of the engine path only needs the colour scheme).
FlexColorScheme description(const ThemeController &c, Brightness b,
                            std::optional<ThemeColor> source)
{
    const bool light = b == Brightness::light;
    FlexColorScheme d;
    d.brightness = b;

    const int index = c.schemeIndex();
    const int schemeCount = int(AppColor::schemes().size());
    // Indices from kExampleCount through schemeCount - 2 name a built-in scheme by reference,
    // shifted so that index kExampleCount maps to FlexScheme 0. The example indices and the last
    // index use explicit colours, and so does the dark mode when useToDarkMethod is on.
    const bool byReference = AppColor::kExampleCount - 1 < index && index < schemeCount - 1
        && (light || !c.useToDarkMethod());
    if (byReference) {
        d.scheme = FlexScheme(index - AppColor::kExampleCount);
    } else {
        const FlexSchemeData scheme = AppColor::scheme(c);
        d.colors = light ? scheme.light : scheme.dark;
    }

    d.surfaceMode = pick(light, c.surfaceModeLight(), c.surfaceModeDark());
    d.blendLevel = pick(light, c.blendLevelLight(), c.blendLevelDark());
    d.appBarStyle = pick(light, c.appBarStyleLight(), c.appBarStyleDark());
    d.appBarOpacity = pick(light, c.appBarOpacityLight(), c.appBarOpacityDark());
    d.appBarElevation = pick(light, c.appBarElevationLight(), c.appBarElevationDark());
    d.bottomAppBarElevation
        = pick(light, c.bottomAppBarElevationLight(), c.bottomAppBarElevationDark());
    d.tabBarStyle = c.tabBarStyle();
    // Only the light mode can have a white scaffold and only the dark mode a true black one.
    d.lightIsWhite = light && c.scaffoldLightIsWhite();
    d.darkIsTrueBlack = !light && c.scaffoldDarkIsTrueBlack();
    d.swapLegacyOnMaterial3 = c.swapLegacyColorsInM3();
    d.swapColors = pick(light, c.swapPrimaryAndSecondaryLightColors(),
                        c.swapPrimaryAndSecondaryDarkColors());
    d.tooltipsMatchBackground = c.tooltipsMatchBackground();
    d.usedColors = c.usedColors();
    d.useMaterial3ErrorColors = c.useM3ErrorColors();
    d.useMaterial3 = c.useMaterial3();
    d.transparentStatusBar = c.appBarTransparentStatusBar();
    d.surfaceTint = argbOf(pick(light, c.surfaceTintLight(), c.surfaceTintDark()));
    d.fixedColorStyle = c.fixedColorStyle();
    d.keyColors = keyColorsOf(c, light);
    setToneSetup(d, c, light);

    const TargetPlatform platform = effectivePlatform(c);
    d.visualDensity = setting(c.visualDensity().value_or(VisualDensityEnum::platform), platform);
    d.materialTapTargetSize = c.tapTargetSize();
    d.useAppFont = c.useAppFont();
    d.platform = c.platform();
    d.cupertinoApplyThemeToAll = c.applyThemeToAllCupertino();
    if (source) {
        d.codeTheme = CodeTheme::harmonized(*source, b);
        d.topicTheme = TopicTheme::harmonized(*source, b);
    } else {
        d.codeTheme = CodeTheme::base(b);
        d.topicTheme = TopicTheme::base(b);
    }
    // Component options are set only when useSubThemes is on; otherwise the field keeps its
    // default.
    if (c.useSubThemes())
        d.subThemesData = flexSubThemesData(c, b);
    return d;
}

ThemeData flexTheme(const ThemeController &c, Brightness b)
{
    // The colour scheme gives the colour the extensions are harmonised toward; the second
    // description differs from the first only in those extensions, so its colour scheme is the
    // one already made.
    const engine::ColorScheme scheme = description(c, b, std::nullopt).toScheme();
    const ThemeColor source = scheme.surfaceTint;
    ThemeData theme = description(c, b, source).toTheme(scheme);
    // Without component themes the drawer width is set here: 360 for Material 3, 304 for Material
    // 2.
    if (!c.useSubThemes())
        theme.drawerTheme.width = c.useMaterial3() ? 360.0 : 304.0;
    return theme;
}

ThemeData plainTheme(const ThemeController &c, Brightness b)
{
    FlexColorScheme d = description(c, b, std::nullopt);
    // The scheme is resolved before the options below are reset, so the configured surface mode
    // and blend level still shape its colours.
    const engine::ColorScheme scheme = d.toScheme();
    // An ordinary toolkit theme around the scheme: none of the engine's styles or components.
    d.subThemesData.reset();
    d.appBarStyle.reset();
    d.appBarOpacity.reset();
    d.appBarElevation.reset();
    d.bottomAppBarElevation.reset();
    d.tabBarStyle = FlexTabBarStyle::toolkitDefault;
    d.tooltipsMatchBackground = false;
    d.cupertinoApplyThemeToAll = false;
    d.lightIsWhite = false;
    d.darkIsTrueBlack = false;
    d.surfaceMode = FlexSurfaceMode::level;
    d.blendLevel = 0;
    // Extensions are harmonised toward that scheme's surface tint, as in the engine path.
    d.codeTheme = CodeTheme::harmonized(scheme.surfaceTint, b);
    d.topicTheme = TopicTheme::harmonized(scheme.surfaceTint, b);
    ThemeData theme = d.toTheme(scheme);
    const bool light = b == Brightness::light;
    // Material 3 uses the scheme's surface as the scaffold colour; Material 2 takes a fixed colour
    // for each mode.
    theme.scaffoldBackgroundColor = d.useMaterial3 ? theme.colorScheme.surface()
        : light                                    ? ThemeColor(0xFFFAFAFAu)
                                                   : ThemeColor(0xFF303030u);
    theme.drawerTheme.width = 304.0;
    // The indicator is 24 narrower than the 304 drawer, so 280 in all.
    theme.drawerTheme.indicatorWidth = 304.0 - 24.0;
    return theme;
}

} // namespace

// Gives callers a description whose extensions are harmonised toward the given source.
FlexColorScheme flexColorSchemeLight(const ThemeController &c, ThemeColor source)
{
    return description(c, Brightness::light, source);
}

FlexColorScheme flexColorSchemeDark(const ThemeController &c, ThemeColor source)
{
    return description(c, Brightness::dark, source);
}

ThemeData flexThemeLight(const ThemeController &c)
{
    return flexTheme(c, Brightness::light);
}

ThemeData flexThemeDark(const ThemeController &c)
{
    return flexTheme(c, Brightness::dark);
}

ThemeData themeDataLight(const ThemeController &c)
{
    return plainTheme(c, Brightness::light);
}

ThemeData themeDataDark(const ThemeController &c)
{
    return plainTheme(c, Brightness::dark);
}

ThemePair buildThemePair(const ThemeController &c)
{
    // Both themes always come from the same path, so a light engine theme is never paired with a
    // plain dark one.
    if (c.useFlexColorScheme())
        return {flexThemeLight(c), flexThemeDark(c)};
    return {themeDataLight(c), themeDataDark(c)};
}

} // namespace quillary
