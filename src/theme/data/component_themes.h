/*
 * Declares the resolved theme struct of each component as an X-macro field list, one
 * QUILLARY_..._THEME macro per component, which QUILLARY_THEME_STRUCT expands into a named struct.
 * Builders fill these structs field by field; buildSurfaceThemes, for instance, fills the bottom
 * sheet, menu, snack bar, popup menu, card, dialog, picker, tooltip, divider and icon structs.
 * Field types come from the included colour, radius, padding and enum headers: ThemeColor for
 * colours, double for sizes and int for millisecond durations. A new field needs an entry in its
 * list and a value wherever that struct is filled.
 */
#pragma once

// The resolved component themes of a ThemeData. Every value is final: the builders fill in the
// Material 3 (or Material 2) defaults wherever a setting is not set, so widgets read them as they
// are. Colours are ThemeColor, lengths logical pixels, elevations dp, durations milliseconds.

#include "theme/adapters/setting_enums.h"
#include "theme/data/corner_radius.h"
#include "theme/data/edge_padding.h"
#include "theme/data/theme_color.h"
#include "theme/data/theme_struct.h"

namespace quillary {

// clang-format off
#define QUILLARY_INPUT_DECORATION_THEME(X, S)                                                        \
    S(FlexInputBorderType, borderType) X(bool, filled) S(bool, dense) X(ThemeColor, fillColor)    \
    S(EdgePadding, contentPadding) X(double, radius) X(bool, unfocusedHasBorder)                  \
    X(bool, focusedHasBorder) X(ThemeColor, enabledBorderColor)                                   \
    X(ThemeColor, focusedBorderColor) X(ThemeColor, errorBorderColor)                             \
    X(ThemeColor, disabledBorderColor) X(double, borderWidth) X(double, focusedBorderWidth)       \
    X(ThemeColor, labelColor) X(ThemeColor, focusedLabelColor) X(ThemeColor, hintColor)           \
    X(ThemeColor, iconColor) X(ThemeColor, prefixIconColor) X(ThemeColor, suffixIconColor)        \
    X(ThemeColor, errorColor) X(ThemeColor, hoverColor)
// Each entry is X(type, name) or S(type, name); QUILLARY_THEME_STRUCT receives both markers and
// alone decides what each kind expands to. Entry order matters where a struct is
// brace-initialised: buildSurfaceThemes fills DividerThemeData and IconThemeData with braces in
// list order, e.g. {colour, 1.0 thickness, 16.0 space}, so reordering those lists shifts the
// values into other fields.
QUILLARY_THEME_STRUCT(InputDecorationThemeData, QUILLARY_INPUT_DECORATION_THEME)

#define QUILLARY_TEXT_SELECTION_THEME(X, S)                                                          \
    X(ThemeColor, cursorColor) X(ThemeColor, selectionColor) X(ThemeColor, selectionHandleColor)
QUILLARY_THEME_STRUCT(TextSelectionThemeData, QUILLARY_TEXT_SELECTION_THEME)

// contentPaddingIsThemed: the padding was set by the settings (otherwise it is the default).
#define QUILLARY_LIST_TILE_THEME(X, S)                                                               \
    X(ListTileStyle, style) X(ListTileTitleAlignment, titleAlignment) X(ThemeColor, selectedColor)\
    X(ThemeColor, iconColor) X(ThemeColor, textColor) X(ThemeColor, tileColor)                   \
    X(ThemeColor, selectedTileColor) S(EdgePadding, contentPadding)                               \
    X(bool, contentPaddingIsThemed) S(double, horizontalTitleGap) S(double, minVerticalPadding)   \
    X(double, minLeadingWidth)
QUILLARY_THEME_STRUCT(ListTileThemeData, QUILLARY_LIST_TILE_THEME)

#define QUILLARY_APP_BAR_THEME(X, S)                                                                 \
    X(ThemeColor, backgroundColor) X(ThemeColor, foregroundColor) X(ThemeColor, iconColor)        \
    X(ThemeColor, actionsIconColor) X(double, elevation) X(double, scrolledUnderElevation)        \
    X(bool, centerTitle) X(ThemeColor, surfaceTintColor) X(ThemeColor, shadowColor)               \
    X(bool, transparentStatusBar) X(double, toolbarHeight)
QUILLARY_THEME_STRUCT(AppBarThemeData, QUILLARY_APP_BAR_THEME)

#define QUILLARY_BOTTOM_APP_BAR_THEME(X, S)                                                          \
    X(ThemeColor, color) X(double, elevation) X(double, height) X(ThemeColor, surfaceTintColor)   \
    X(ThemeColor, shadowColor)
QUILLARY_THEME_STRUCT(BottomAppBarThemeData, QUILLARY_BOTTOM_APP_BAR_THEME)

#define QUILLARY_TAB_BAR_THEME(X, S)                                                                 \
    X(ThemeColor, labelColor) X(ThemeColor, unselectedLabelColor) X(ThemeColor, indicatorColor)   \
    X(TabBarIndicatorSize, indicatorSize) X(double, indicatorWeight)                              \
    X(double, indicatorTopRadius) X(ThemeColor, dividerColor) X(double, dividerHeight)            \
    X(TabAlignment, tabAlignment) X(TabIndicatorAnimation, indicatorAnimation)                    \
    X(ThemeColor, overlayColor)
QUILLARY_THEME_STRUCT(TabBarThemeData, QUILLARY_TAB_BAR_THEME)

// backgroundIsThemed: the component themes set the background (otherwise it is the default).
#define QUILLARY_DRAWER_THEME(X, S)                                                                  \
    X(ThemeColor, backgroundColor) X(bool, backgroundIsThemed) X(double, radius)                  \
    X(double, elevation) X(double, width) X(ThemeColor, shadowColor)                              \
    X(ThemeColor, surfaceTintColor) X(ThemeColor, indicatorColor) X(double, indicatorWidth)       \
    X(CornerRadius, indicatorRadius) X(ThemeColor, selectedItemColor)                             \
    X(ThemeColor, unselectedItemColor)
QUILLARY_THEME_STRUCT(DrawerThemeData, QUILLARY_DRAWER_THEME)

#define QUILLARY_BOTTOM_SHEET_THEME(X, S)                                                            \
    X(ThemeColor, backgroundColor) X(double, elevation) X(ThemeColor, modalBackgroundColor)       \
    X(double, modalElevation) X(double, radius) X(Clip, clipBehavior)                             \
    X(ThemeColor, dragHandleColor) X(ThemeColor, shadowColor) X(ThemeColor, surfaceTintColor)
QUILLARY_THEME_STRUCT(BottomSheetThemeData, QUILLARY_BOTTOM_SHEET_THEME)

#define QUILLARY_BOTTOM_NAVIGATION_BAR_THEME(X, S)                                                   \
    X(ThemeColor, backgroundColor) X(double, elevation) X(ThemeColor, selectedLabelColor)         \
    X(ThemeColor, selectedIconColor) X(ThemeColor, unselectedLabelColor)                          \
    X(ThemeColor, unselectedIconColor) X(bool, showSelectedLabels)                                \
    X(bool, showUnselectedLabels) X(double, selectedLabelSize) X(double, unselectedLabelSize)     \
    X(double, selectedIconSize) X(double, unselectedIconSize)
QUILLARY_THEME_STRUCT(BottomNavigationBarThemeData, QUILLARY_BOTTOM_NAVIGATION_BAR_THEME)

#define QUILLARY_MENU_THEME(X, S)                                                                    \
    X(ThemeColor, backgroundColor) S(double, elevation) X(double, radius) S(EdgePadding, padding) \
    X(ThemeColor, shadowColor) X(ThemeColor, surfaceTintColor)
QUILLARY_THEME_STRUCT(MenuThemeData, QUILLARY_MENU_THEME)

#define QUILLARY_MENU_BAR_THEME(X, S)                                                                \
    X(ThemeColor, backgroundColor) X(double, elevation) X(double, radius)                         \
    X(ThemeColor, shadowColor) X(ThemeColor, surfaceTintColor)
QUILLARY_THEME_STRUCT(MenuBarThemeData, QUILLARY_MENU_BAR_THEME)

// The items of menus, menu bars and dropdown menus; the highlight is the hovered/focused item.
#define QUILLARY_MENU_ITEM_THEME(X, S)                                                               \
    X(ThemeColor, backgroundColor) X(ThemeColor, foregroundColor) X(ThemeColor, iconColor)        \
    X(ThemeColor, highlightBackgroundColor) X(ThemeColor, highlightForegroundColor)               \
    X(double, highlightRadius)
QUILLARY_THEME_STRUCT(MenuItemThemeData, QUILLARY_MENU_ITEM_THEME)

#define QUILLARY_SEARCH_BAR_THEME(X, S)                                                              \
    X(ThemeColor, backgroundColor) X(double, elevation) X(CornerRadius, radius)                   \
    X(ThemeColor, shadowColor) X(ThemeColor, surfaceTintColor) X(ThemeColor, textColor)           \
    X(ThemeColor, hintColor)
QUILLARY_THEME_STRUCT(SearchBarThemeData, QUILLARY_SEARCH_BAR_THEME)

#define QUILLARY_SEARCH_VIEW_THEME(X, S)                                                             \
    X(ThemeColor, backgroundColor) X(double, elevation) X(double, radius)                         \
    X(double, headerHeight) X(ThemeColor, dividerColor) X(ThemeColor, surfaceTintColor)
QUILLARY_THEME_STRUCT(SearchViewThemeData, QUILLARY_SEARCH_VIEW_THEME)

#define QUILLARY_NAVIGATION_BAR_THEME(X, S)                                                          \
    X(ThemeColor, backgroundColor) X(double, elevation) X(double, height)                         \
    X(ThemeColor, selectedIconColor) X(ThemeColor, selectedLabelColor)                            \
    X(ThemeColor, unselectedIconColor) X(ThemeColor, unselectedLabelColor)                        \
    X(ThemeColor, indicatorColor) X(CornerRadius, indicatorRadius)                                \
    X(NavigationDestinationLabelBehavior, labelBehavior) X(ThemeColor, surfaceTintColor)          \
    X(ThemeColor, shadowColor) X(double, selectedLabelSize) X(double, unselectedLabelSize)        \
    X(double, selectedIconSize) X(double, unselectedIconSize)
QUILLARY_THEME_STRUCT(NavigationBarThemeData, QUILLARY_NAVIGATION_BAR_THEME)

// groupAlignment: -1 top, 0 centre, 1 bottom.
#define QUILLARY_NAVIGATION_RAIL_THEME(X, S)                                                         \
    X(ThemeColor, backgroundColor) X(double, elevation) X(ThemeColor, selectedIconColor)          \
    X(ThemeColor, selectedLabelColor) X(ThemeColor, unselectedIconColor)                          \
    X(ThemeColor, unselectedLabelColor) X(NavigationRailLabelType, labelType)                     \
    X(bool, useIndicator) X(ThemeColor, indicatorColor) X(CornerRadius, indicatorRadius)          \
    X(double, selectedLabelSize) X(double, unselectedLabelSize) X(double, selectedIconSize)       \
    X(double, unselectedIconSize) X(double, groupAlignment) X(double, minWidth)                   \
    X(double, minExtendedWidth)
QUILLARY_THEME_STRUCT(NavigationRailThemeData, QUILLARY_NAVIGATION_RAIL_THEME)

// One button kind (text, filled, filled tonal, elevated, outlined).
#define QUILLARY_BUTTON_THEME(X, S)                                                                  \
    X(ThemeColor, backgroundColor) X(ThemeColor, foregroundColor)                                 \
    X(ThemeColor, disabledBackgroundColor) X(ThemeColor, disabledForegroundColor)                 \
    X(ThemeColor, overlayColor) X(ThemeColor, borderColor) X(ThemeColor, disabledBorderColor)     \
    X(double, borderWidth) X(double, pressedBorderWidth) S(double, elevation)                     \
    X(CornerRadius, radius) S(EdgePadding, padding) S(double, minWidth) S(double, minHeight)      \
    X(ThemeColor, shadowColor) X(ThemeColor, surfaceTintColor)
QUILLARY_THEME_STRUCT(ButtonThemeData, QUILLARY_BUTTON_THEME)

#define QUILLARY_TOGGLE_BUTTONS_THEME(X, S)                                                          \
    X(ThemeColor, selectedColor) X(ThemeColor, fillColor) X(ThemeColor, color)                    \
    X(ThemeColor, disabledColor) X(ThemeColor, borderColor) X(ThemeColor, selectedBorderColor)    \
    X(ThemeColor, disabledBorderColor) X(double, borderWidth) X(double, radius)                   \
    S(double, minWidth) S(double, minHeight) X(ThemeColor, hoverColor) X(ThemeColor, focusColor)  \
    X(ThemeColor, splashColor)
QUILLARY_THEME_STRUCT(ToggleButtonsThemeData, QUILLARY_TOGGLE_BUTTONS_THEME)

#define QUILLARY_SEGMENTED_BUTTON_THEME(X, S)                                                        \
    X(ThemeColor, selectedBackgroundColor) X(ThemeColor, selectedForegroundColor)                 \
    X(ThemeColor, unselectedBackgroundColor) X(ThemeColor, unselectedForegroundColor)             \
    X(ThemeColor, borderColor) X(ThemeColor, disabledForegroundColor)                             \
    X(ThemeColor, disabledBorderColor) X(double, borderWidth) X(CornerRadius, radius)
QUILLARY_THEME_STRUCT(SegmentedButtonThemeData, QUILLARY_SEGMENTED_BUTTON_THEME)

// cupertinoLike: the switch takes the iOS look on this platform (adaptive response).
#define QUILLARY_SWITCH_THEME(X, S)                                                                  \
    X(ThemeColor, thumbSelectedColor) X(ThemeColor, trackSelectedColor)                           \
    X(ThemeColor, thumbUnselectedColor) X(ThemeColor, trackUnselectedColor)                       \
    X(ThemeColor, trackOutlineColor) X(ThemeColor, disabledThumbColor)                            \
    X(ThemeColor, disabledTrackColor) X(ThemeColor, iconSelectedColor) X(bool, thumbFixedSize)    \
    X(bool, cupertinoLike)
QUILLARY_THEME_STRUCT(SwitchThemeData, QUILLARY_SWITCH_THEME)

#define QUILLARY_CHECKBOX_THEME(X, S)                                                                \
    X(ThemeColor, fillSelectedColor) X(ThemeColor, checkColor) X(ThemeColor, borderColor)         \
    X(ThemeColor, disabledColor) X(double, radius)
QUILLARY_THEME_STRUCT(CheckboxThemeData, QUILLARY_CHECKBOX_THEME)

#define QUILLARY_RADIO_THEME(X, S)                                                                   \
    X(ThemeColor, fillSelectedColor) X(ThemeColor, fillUnselectedColor) X(ThemeColor, disabledColor)
QUILLARY_THEME_STRUCT(RadioThemeData, QUILLARY_RADIO_THEME)

#define QUILLARY_SLIDER_THEME(X, S)                                                                  \
    X(ThemeColor, activeTrackColor) X(ThemeColor, inactiveTrackColor) X(ThemeColor, thumbColor)   \
    X(ThemeColor, overlayColor) X(ThemeColor, valueIndicatorColor)                                \
    X(ThemeColor, valueIndicatorTextColor) X(ThemeColor, disabledColor)                           \
    X(FlexSliderIndicatorType, valueIndicatorType) X(ShowValueIndicator, showValueIndicator)      \
    S(double, trackHeight)
QUILLARY_THEME_STRUCT(SliderThemeData, QUILLARY_SLIDER_THEME)

#define QUILLARY_FLOATING_ACTION_BUTTON_THEME(X, S)                                                  \
    X(ThemeColor, backgroundColor) X(ThemeColor, foregroundColor) X(double, elevation)            \
    X(CornerRadius, radius) X(bool, alwaysCircular) S(double, size)
QUILLARY_THEME_STRUCT(FloatingActionButtonThemeData, QUILLARY_FLOATING_ACTION_BUTTON_THEME)

#define QUILLARY_CHIP_THEME(X, S)                                                                    \
    X(ThemeColor, backgroundColor) X(ThemeColor, selectedColor)                                   \
    X(ThemeColor, secondarySelectedColor) X(ThemeColor, labelColor)                               \
    X(ThemeColor, selectedLabelColor) X(ThemeColor, deleteIconColor) X(ThemeColor, borderColor)   \
    X(double, radius) S(double, fontSize) S(double, iconSize) S(EdgePadding, padding)
QUILLARY_THEME_STRUCT(ChipThemeData, QUILLARY_CHIP_THEME)

#define QUILLARY_SNACK_BAR_THEME(X, S)                                                               \
    X(ThemeColor, backgroundColor) X(ThemeColor, contentTextColor) X(ThemeColor, actionTextColor) \
    X(double, elevation) X(double, radius)
QUILLARY_THEME_STRUCT(SnackBarThemeData, QUILLARY_SNACK_BAR_THEME)

// alignedDropdown: dropdown menus take the width of their button.
#define QUILLARY_POPUP_MENU_THEME(X, S)                                                              \
    X(ThemeColor, backgroundColor) S(double, elevation) X(double, radius) X(ThemeColor, textColor)\
    X(ThemeColor, shadowColor) X(ThemeColor, surfaceTintColor) X(bool, alignedDropdown)
QUILLARY_THEME_STRUCT(PopupMenuThemeData, QUILLARY_POPUP_MENU_THEME)

#define QUILLARY_CARD_THEME(X, S)                                                                    \
    X(ThemeColor, color) X(double, elevation) X(double, radius) X(ThemeColor, shadowColor)        \
    X(ThemeColor, surfaceTintColor) X(double, margin)
QUILLARY_THEME_STRUCT(CardThemeData, QUILLARY_CARD_THEME)

// useInputDecoratorTheme: text fields in dialogs use the text-field theme.
#define QUILLARY_DIALOG_THEME(X, S)                                                                  \
    X(ThemeColor, backgroundColor) X(double, elevation) X(double, radius)                         \
    X(ThemeColor, shadowColor) X(ThemeColor, surfaceTintColor) X(ThemeColor, titleColor)         \
    X(ThemeColor, contentColor) X(bool, useInputDecoratorTheme)
QUILLARY_THEME_STRUCT(DialogThemeData, QUILLARY_DIALOG_THEME)

#define QUILLARY_DATE_PICKER_THEME(X, S)                                                             \
    X(ThemeColor, backgroundColor) X(ThemeColor, headerBackgroundColor)                           \
    X(ThemeColor, headerForegroundColor) X(ThemeColor, dividerColor) X(double, radius)            \
    X(double, elevation) X(ThemeColor, surfaceTintColor) X(ThemeColor, todayColor)
QUILLARY_THEME_STRUCT(DatePickerThemeData, QUILLARY_DATE_PICKER_THEME)

#define QUILLARY_TIME_PICKER_THEME(X, S)                                                             \
    X(ThemeColor, backgroundColor) X(double, radius) X(double, elementRadius)                     \
    X(double, elevation) X(ThemeColor, dialBackgroundColor) X(ThemeColor, hourMinuteColor)        \
    X(ThemeColor, surfaceTintColor)
QUILLARY_THEME_STRUCT(TimePickerThemeData, QUILLARY_TIME_PICKER_THEME)

#define QUILLARY_TOOLTIP_THEME(X, S)                                                                 \
    X(ThemeColor, backgroundColor) X(ThemeColor, textColor) X(ThemeColor, borderColor)            \
    X(double, radius) X(int, waitDurationMs) X(int, showDurationMs) S(EdgePadding, padding)       \
    S(double, fontSize)
QUILLARY_THEME_STRUCT(TooltipThemeData, QUILLARY_TOOLTIP_THEME)

#define QUILLARY_DIVIDER_THEME(X, S) X(ThemeColor, color) X(double, thickness) X(double, space)
QUILLARY_THEME_STRUCT(DividerThemeData, QUILLARY_DIVIDER_THEME)

#define QUILLARY_ICON_THEME(X, S) X(ThemeColor, color) X(double, size)
QUILLARY_THEME_STRUCT(IconThemeData, QUILLARY_ICON_THEME)
// clang-format on

} // namespace quillary
