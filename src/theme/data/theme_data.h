#pragma once

// ThemeData: one complete, resolved theme as a plain value (copyable, comparable). Widgets read
// it at paint time; the builders (theme_builders.h) make a light and a dark one from the theme
// controller's settings.

#include "theme/data/code_theme.h"
#include "theme/data/component_themes.h"
#include "theme/data/text_theme.h"
#include "theme/data/theme_color_scheme.h"
#include "theme/data/theme_enums.h"
#include "theme/data/visual_density.h"

#include <QString>
#include <optional>

namespace quillary {

// clang-format off
// Top-level values, then one component theme per component group. S marks a size (see
// theme_struct.h): sameSizes(a, b) tells whether two themes lay widgets out alike.
//   componentThemes          the engine's component themes were built (useSubThemes)
//   useMaterial3Typography   the 2021 type scale (otherwise the 2018 one)
//   schemeAppBarColor        the colour scheme's own app bar colour (the "custom" style)
//   applyElevationOverlayColor  Material 2 dark themes lighten elevated surfaces
//   removeElevationTint      elevated surfaces get no surface tint on this platform
//   elevationShadowsBack     components that Material 3 draws without shadow get one back
//   appBarScrollUnderOff     the app bar does not change when content scrolls under it
//   defaultRadius            the global radius in effect on this platform, none: the defaults
//   cupertinoApplyThemeToAll iOS-style components follow this theme too
#define QUILLARY_THEME_DATA(X, S)                                                                    \
    X(Brightness, brightness) S(bool, useMaterial3) X(bool, componentThemes)                      \
    X(TargetPlatform, platform) X(ThemeColorScheme, colorScheme) S(QString, fontFamily)           \
    X(bool, useMaterial3Typography) X(TextTheme, textTheme) X(TextTheme, primaryTextTheme)        \
    S(VisualDensity, visualDensity) S(MaterialTapTargetSize, materialTapTargetSize)               \
    X(SplashKind, splashKind) X(ThemeColor, scaffoldBackgroundColor) X(ThemeColor, canvasColor)   \
    X(ThemeColor, cardColor) X(ThemeColor, dividerColor) X(ThemeColor, dialogBackgroundColor)     \
    X(ThemeColor, primaryColor) X(ThemeColor, disabledColor) X(ThemeColor, hintColor)             \
    X(ThemeColor, hoverColor) X(ThemeColor, focusColor) X(ThemeColor, highlightColor)             \
    X(ThemeColor, splashColor) X(ThemeColor, shadowColor) X(ThemeColor, schemeAppBarColor)        \
    X(bool, applyElevationOverlayColor) X(bool, removeElevationTint)                              \
    X(bool, elevationShadowsBack) X(bool, appBarScrollUnderOff) X(bool, interactionEffects)       \
    X(bool, tintedDisabledControls) X(std::optional<double>, defaultRadius)                       \
    X(double, thinBorderWidth) X(double, thickBorderWidth) X(bool, cupertinoApplyThemeToAll)      \
    X(CodeTheme, codeTheme) X(TopicTheme, topicTheme)                                             \
    X(InputDecorationThemeData, inputDecorationTheme)                                             \
    X(TextSelectionThemeData, textSelectionTheme) X(ListTileThemeData, listTileTheme)             \
    X(AppBarThemeData, appBarTheme) X(BottomAppBarThemeData, bottomAppBarTheme)                   \
    X(TabBarThemeData, tabBarTheme) X(DrawerThemeData, drawerTheme)                               \
    X(BottomSheetThemeData, bottomSheetTheme)                                                     \
    X(BottomNavigationBarThemeData, bottomNavigationBarTheme) X(MenuThemeData, menuTheme)         \
    X(MenuBarThemeData, menuBarTheme) X(MenuItemThemeData, menuItemTheme)                         \
    X(SearchBarThemeData, searchBarTheme) X(SearchViewThemeData, searchViewTheme)                 \
    X(NavigationBarThemeData, navigationBarTheme)                                                 \
    X(NavigationRailThemeData, navigationRailTheme) X(ButtonThemeData, textButtonTheme)           \
    X(ButtonThemeData, filledButtonTheme) X(ButtonThemeData, filledTonalButtonTheme)              \
    X(ButtonThemeData, elevatedButtonTheme) X(ButtonThemeData, outlinedButtonTheme)               \
    X(ToggleButtonsThemeData, toggleButtonsTheme)                                                 \
    X(SegmentedButtonThemeData, segmentedButtonTheme) X(SwitchThemeData, switchTheme)             \
    X(CheckboxThemeData, checkboxTheme) X(RadioThemeData, radioTheme)                             \
    X(SliderThemeData, sliderTheme) X(FloatingActionButtonThemeData, floatingActionButtonTheme)   \
    X(ChipThemeData, chipTheme) X(SnackBarThemeData, snackBarTheme)                               \
    X(PopupMenuThemeData, popupMenuTheme) X(CardThemeData, cardTheme)                             \
    X(DialogThemeData, dialogTheme) X(DatePickerThemeData, datePickerTheme)                       \
    X(TimePickerThemeData, timePickerTheme) X(TooltipThemeData, tooltipTheme)                     \
    X(DividerThemeData, dividerTheme) X(IconThemeData, iconTheme)
// clang-format on

QUILLARY_THEME_STRUCT(ThemeData, QUILLARY_THEME_DATA)

} // namespace quillary
