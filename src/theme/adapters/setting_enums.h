/*
 * Turns each X-macro choice list into a scoped enum and a matching EnumChoices specialisation that
 * holds the type's name and its choice names. QUILLARY_DEFINE_ENUM expands every list twice, once
 * for enumerators and once for strings, so an enumerator's value is always its index in the names
 * array. The constrained helpers at the end then move between a choice, its stored position and
 * its spelling. Only the three helper macros are undefined afterwards, so the list macros stay
 * visible to code that includes this header.
 */
#pragma once

// The enumerated choices that theme settings store. Each list is written once; the enum, its
// choice names and the positions stored in the settings box all follow from it, so the order of
// each list is the stored format and must never change (append only).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillary {

// Declared but never defined. Only the specialisations written by QUILLARY_DEFINE_ENUM exist, so
// for any other type EnumChoices stays incomplete.
template<class E> struct EnumChoices;

// Asking for a member of an incomplete EnumChoices fails inside the requires-expression, so bool,
// int, double or ArgbColor make the concept false instead of failing to compile.
template<class E>
concept SettingEnum = requires
{
    EnumChoices<E>::names;
};

// A list macro is called with one of these as its X. Entry i becomes both enumerator i and
// names[i], so the two can never drift apart. The trailing commas are allowed in an enum body and
// in a braced initialiser.
#define QUILLARY_ENUM_VALUE(name) name,
#define QUILLARY_ENUM_NAME(name) std::string_view(#name),
// Example: (ThemeMode, QUILLARY_THEME_MODE) gives enum class ThemeMode { system, light, dark, }, a
// typeName of "ThemeMode" and names {"system", "light", "dark"}. std::array deduces its size from
// the initialiser, so no count has to be kept in step.
#define QUILLARY_DEFINE_ENUM(Type, LIST)                                                           \
    enum class Type { LIST(QUILLARY_ENUM_VALUE) };                                                 \
    template<> struct EnumChoices<Type>                                                            \
    {                                                                                              \
        static constexpr std::string_view typeName = #Type;                                        \
        static constexpr std::array names {LIST(QUILLARY_ENUM_NAME)};                              \
    };

// clang-format off
#define QUILLARY_THEME_MODE(X) X(system) X(light) X(dark)

// 68 choices: material is stored as 0, materialBaseline as 37 and custom as 67. A new scheme goes
// after custom, because stored positions must not move.
#define QUILLARY_FLEX_SCHEME(X)                                                                   \
    X(material) X(materialHc) X(blue) X(indigo) X(hippieBlue) X(aquaBlue) X(brandBlue)            \
    X(deepBlue) X(sakura) X(mandyRed) X(red) X(redWine) X(purpleBrown) X(green) X(money)          \
    X(jungle) X(greyLaw) X(wasabi) X(gold) X(mango) X(amber) X(vesuviusBurn) X(deepPurple)        \
    X(ebonyClay) X(barossa) X(shark) X(bigStone) X(damask) X(bahamaBlue) X(mallardGreen)          \
    X(espresso) X(outerSpace) X(blueWhale) X(sanJuanBlue) X(rosewood) X(blumineBlue)              \
    X(dashBlue) X(materialBaseline) X(verdunHemlock) X(dellGenoa) X(redM3) X(pinkM3)              \
    X(purpleM3) X(indigoM3) X(blueM3) X(cyanM3) X(tealM3) X(greenM3) X(limeM3) X(yellowM3)        \
    X(orangeM3) X(deepOrangeM3) X(blackWhite) X(greys) X(sepia) X(shadBlue) X(shadGray)           \
    X(shadGreen) X(shadNeutral) X(shadOrange) X(shadRed) X(shadRose) X(shadSlate)                 \
    X(shadStone) X(shadViolet) X(shadYellow) X(shadZinc) X(custom)

// custom is the last entry, at position 9.
#define QUILLARY_FLEX_SURFACE_MODE(X)                                                             \
    X(level) X(highBackgroundLowScaffold) X(highSurfaceLowScaffold) X(highScaffoldLowSurface)     \
    X(highScaffoldLevelSurface) X(levelSurfacesLowScaffold) X(highScaffoldLowSurfaces)            \
    X(levelSurfacesLowScaffoldVariantDialog) X(highScaffoldLowSurfacesVariantDialog) X(custom)

// outline is stored as 0 and underline as 1.
#define QUILLARY_FLEX_INPUT_BORDER_TYPE(X) X(outline) X(underline)

#define QUILLARY_FLEX_TAB_BAR_STYLE(X) X(forAppBar) X(forBackground) X(toolkitDefault) X(universal)

// Names such as material, surface and custom also appear in other lists. This is allowed because
// each enum class has its own scope, and enumFromName searches only one type's list.
#define QUILLARY_FLEX_APP_BAR_STYLE(X)                                                            \
    X(primary) X(material) X(surface) X(background) X(scaffoldBackground) X(custom)

// system here is FlexSystemNavBarStyle::system at position 0, separate from ThemeMode::system.
#define QUILLARY_FLEX_SYSTEM_NAV_BAR_STYLE(X)                                                     \
    X(system) X(surface) X(background) X(scaffoldBackground) X(transparent) X(navigationBar)

// 49 choices, from primary at 0 to transparent at 48. The order is the stored format, not a
// grouping that may be reorganised.
#define QUILLARY_SCHEME_COLOR(X)                                                                  \
    X(primary) X(onPrimary) X(primaryContainer) X(onPrimaryContainer) X(primaryFixed)             \
    X(primaryFixedDim) X(onPrimaryFixed) X(onPrimaryFixedVariant) X(secondary) X(onSecondary)     \
    X(secondaryContainer) X(onSecondaryContainer) X(secondaryFixed) X(secondaryFixedDim)          \
    X(onSecondaryFixed) X(onSecondaryFixedVariant) X(tertiary) X(onTertiary)                      \
    X(tertiaryContainer) X(onTertiaryContainer) X(tertiaryFixed) X(tertiaryFixedDim)              \
    X(onTertiaryFixed) X(onTertiaryFixedVariant) X(error) X(onError) X(errorContainer)            \
    X(onErrorContainer) X(surface) X(onSurface) X(surfaceDim) X(surfaceBright)                    \
    X(surfaceContainerLowest) X(surfaceContainerLow) X(surfaceContainer)                          \
    X(surfaceContainerHigh) X(surfaceContainerHighest) X(onSurfaceVariant) X(outline)             \
    X(outlineVariant) X(shadow) X(scrim) X(inverseSurface) X(onInverseSurface)                    \
    X(inversePrimary) X(surfaceTint) X(black) X(white) X(transparent)

// alwaysShow is 0, alwaysHide is 1 and onlyShowSelected is 2.
#define QUILLARY_NAVIGATION_DESTINATION_LABEL_BEHAVIOR(X)                                         \
    X(alwaysShow) X(alwaysHide) X(onlyShowSelected)

// none is a scoped enumerator, so it does not clash with other lists.
#define QUILLARY_NAVIGATION_RAIL_LABEL_TYPE(X) X(none) X(selected) X(all)

#define QUILLARY_FLEX_SLIDER_INDICATOR_TYPE(X) X(rectangular) X(drop)

// onlyForDiscrete is position 0 and never is position 3.
#define QUILLARY_SHOW_VALUE_INDICATOR(X)                                                          \
    X(onlyForDiscrete) X(onlyForContinuous) X(always) X(never)

#define QUILLARY_TAB_BAR_INDICATOR_SIZE(X) X(tab) X(label)

// 8 choices; off is position 0.
#define QUILLARY_ADAPTIVE_RESPONSE(X)                                                             \
    X(off) X(all) X(apple) X(appleWeb) X(desktop) X(iOSAndDesktop) X(excludeAndroidFuchsia)       \
    X(excludeWebAndroidFuchsia)

#define QUILLARY_FLEX_PALETTE_TYPE(X) X(common) X(extended)

// platform and comfortablePlatform come after the three fixed densities, at 3 and 4.
#define QUILLARY_VISUAL_DENSITY_ENUM(X)                                                           \
    X(standard) X(comfortable) X(compact) X(platform) X(comfortablePlatform)

// defaultSplash is position 0.
#define QUILLARY_SPLASH_TYPE_ENUM(X)                                                              \
    X(defaultSplash) X(inkSplash) X(inkRipple) X(inkSparkle) X(noSplash) X(instantSplash)

#define QUILLARY_TAB_ALIGNMENT(X) X(start) X(startOffset) X(fill) X(center)

#define QUILLARY_FLEX_FIXED_COLOR_STYLE(X) X(computed) X(seeded) X(seededHighContrast)

#define QUILLARY_LIST_TILE_STYLE(X) X(list) X(drawer)

#define QUILLARY_LIST_TILE_TITLE_ALIGNMENT(X) X(threeLine) X(titleHeight) X(top) X(center) X(bottom)

#define QUILLARY_LIST_TILE_CONTROL_AFFINITY(X) X(leading) X(trailing) X(platform)

#define QUILLARY_MATERIAL_TAP_TARGET_SIZE(X) X(padded) X(shrinkWrap)

// lowestBase is position 0, followed by the surface tones in list order up to 8.
#define QUILLARY_FLEX_SCAFFOLD_BASE_COLOR(X)                                                      \
    X(lowestBase) X(surface) X(surfaceDim) X(surfaceBright) X(surfaceContainerLowest)             \
    X(surfaceContainerLow) X(surfaceContainer) X(surfaceContainerHigh) X(surfaceContainerHighest)

// none is 0 and antiAliasWithSaveLayer is 3.
#define QUILLARY_CLIP(X) X(none) X(hardEdge) X(antiAlias) X(antiAliasWithSaveLayer)

#define QUILLARY_TAB_INDICATOR_ANIMATION(X) X(linear) X(elastic)
// clang-format on

QUILLARY_DEFINE_ENUM(ThemeMode, QUILLARY_THEME_MODE)
QUILLARY_DEFINE_ENUM(FlexScheme, QUILLARY_FLEX_SCHEME)
QUILLARY_DEFINE_ENUM(FlexSurfaceMode, QUILLARY_FLEX_SURFACE_MODE)
QUILLARY_DEFINE_ENUM(FlexInputBorderType, QUILLARY_FLEX_INPUT_BORDER_TYPE)
QUILLARY_DEFINE_ENUM(FlexTabBarStyle, QUILLARY_FLEX_TAB_BAR_STYLE)
QUILLARY_DEFINE_ENUM(FlexAppBarStyle, QUILLARY_FLEX_APP_BAR_STYLE)
QUILLARY_DEFINE_ENUM(FlexSystemNavBarStyle, QUILLARY_FLEX_SYSTEM_NAV_BAR_STYLE)
QUILLARY_DEFINE_ENUM(SchemeColor, QUILLARY_SCHEME_COLOR)
QUILLARY_DEFINE_ENUM(NavigationDestinationLabelBehavior,
                     QUILLARY_NAVIGATION_DESTINATION_LABEL_BEHAVIOR)
QUILLARY_DEFINE_ENUM(NavigationRailLabelType, QUILLARY_NAVIGATION_RAIL_LABEL_TYPE)
QUILLARY_DEFINE_ENUM(FlexSliderIndicatorType, QUILLARY_FLEX_SLIDER_INDICATOR_TYPE)
QUILLARY_DEFINE_ENUM(ShowValueIndicator, QUILLARY_SHOW_VALUE_INDICATOR)
QUILLARY_DEFINE_ENUM(TabBarIndicatorSize, QUILLARY_TAB_BAR_INDICATOR_SIZE)
QUILLARY_DEFINE_ENUM(AdaptiveResponse, QUILLARY_ADAPTIVE_RESPONSE)
QUILLARY_DEFINE_ENUM(FlexPaletteType, QUILLARY_FLEX_PALETTE_TYPE)
QUILLARY_DEFINE_ENUM(VisualDensityEnum, QUILLARY_VISUAL_DENSITY_ENUM)
QUILLARY_DEFINE_ENUM(SplashTypeEnum, QUILLARY_SPLASH_TYPE_ENUM)
QUILLARY_DEFINE_ENUM(TabAlignment, QUILLARY_TAB_ALIGNMENT)
QUILLARY_DEFINE_ENUM(FlexFixedColorStyle, QUILLARY_FLEX_FIXED_COLOR_STYLE)
QUILLARY_DEFINE_ENUM(ListTileStyle, QUILLARY_LIST_TILE_STYLE)
QUILLARY_DEFINE_ENUM(ListTileTitleAlignment, QUILLARY_LIST_TILE_TITLE_ALIGNMENT)
QUILLARY_DEFINE_ENUM(ListTileControlAffinity, QUILLARY_LIST_TILE_CONTROL_AFFINITY)
QUILLARY_DEFINE_ENUM(MaterialTapTargetSize, QUILLARY_MATERIAL_TAP_TARGET_SIZE)
QUILLARY_DEFINE_ENUM(FlexScaffoldBaseColor, QUILLARY_FLEX_SCAFFOLD_BASE_COLOR)
QUILLARY_DEFINE_ENUM(Clip, QUILLARY_CLIP)
QUILLARY_DEFINE_ENUM(TabIndicatorAnimation, QUILLARY_TAB_INDICATOR_ANIMATION)

#undef QUILLARY_DEFINE_ENUM
#undef QUILLARY_ENUM_NAME
#undef QUILLARY_ENUM_VALUE

// Number of choices of an enumeration.
template<SettingEnum E> constexpr int enumCount()
{
    // names.size() is a constant expression, so this works at compile time. It gives 3 for
    // ThemeMode and 68 for FlexScheme.
    return static_cast<int>(EnumChoices<E>::names.size());
}

// Position of a choice in its list; this is what the settings box stores.
template<SettingEnum E> constexpr int enumPosition(E value)
{
    // Enumerators take the default values 0, 1, 2… in list order, so the cast yields the list
    // index. For example, ThemeMode::dark gives 2.
    return static_cast<int>(value);
}

// The choice's name as written in its list, e.g. "materialBaseline".
template<SettingEnum E> constexpr std::string_view enumName(E value)
{
    // Indexes names by the enumerator's value. enumName(ThemeMode::dark) reads names[2], which is
    // "dark".
    return EnumChoices<E>::names[static_cast<std::size_t>(value)];
}

// The choice at a stored position, or nothing when the position is outside the list.
template<SettingEnum E> constexpr std::optional<E> enumFromPosition(std::int64_t position)
{
    // The position is taken as 64 bits, so a stored integer of any width is range-checked before
    // it is narrowed. For ThemeMode, -1 and 3 give nothing.
    if (position < 0 || position >= enumCount<E>())
        return std::nullopt;
    // Safe to cast only after the check, because positions 0 to count−1 are exactly the
    // enumerators.
    return static_cast<E>(position);
}

// The choice with the given name (exact spelling), or nothing.
template<SettingEnum E> constexpr std::optional<E> enumFromName(std::string_view name)
{
    // Linear scan in list order. The comparison is exact and case-sensitive, so "Dark" finds no
    // ThemeMode.
    for (std::size_t i = 0; i < EnumChoices<E>::names.size(); ++i) {
        // The index of the equal entry is its enumerator value, by the way QUILLARY_DEFINE_ENUM
        // builds both.
        if (EnumChoices<E>::names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace quillary
