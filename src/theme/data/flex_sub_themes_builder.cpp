// flexSubThemesData(): the component options of one mode from the controller's settings.

#include "theme/data/adaptive_response.h"
#include "theme/data/decorator_default.h"
#include "theme/data/splash_type_enum.h"
#include "theme/data/theme_builders.h"
#include "theme/theme_controller.h"

namespace quillary {

namespace {

// Picks the light or dark variant of a setting. Both arguments are evaluated at the call site, so
// each light and each dark getter runs whichever mode is built.
template<class T> T pick(bool light, const T &lightValue, const T &darkValue)
{
    return light ? lightValue : darkValue;
}

using Side = std::optional<double>;

// A padding when any side is set; unset sides take `fallback(side)`.
template<class Fallback>
std::optional<EdgePadding> paddingOf(Side start, Side top, Side end, Side bottom, Fallback fallback)
{
    // With all four sides unset the result is null and the component keeps its own padding; once
    // any side is set, each missing side comes from fallback, which is called only for those
    // sides.
    if (!start && !top && !end && !bottom)
        return std::nullopt;
    // With the text-field fallback on an outlined, filled, not dense Material 3 field, setting
    // only start to 20 gives start 20, top 20, end 12, bottom 12.
    return EdgePadding {start ? *start : fallback(DecoratorDefault::start),
                        top ? *top : fallback(DecoratorDefault::top),
                        end ? *end : fallback(DecoratorDefault::end),
                        bottom ? *bottom : fallback(DecoratorDefault::bottom)};
}

// Copies the options that apply across components; those kept per mode are chosen with pick for
// the mode being built, and the others are shared by both modes.
void setGlobal(FlexSubThemesData &s, const ThemeController &c, bool light)
{
    // Converts an optional adaptive response into the engine's platform sets, passing the
    // controller's fakeIsWeb override through as it is; an unset response stays null.
    const auto adaptive = [&c](const std::optional<AdaptiveResponse> &r) {
        return r ? std::optional<FlexAdaptive>(setting(*r, c.fakeIsWeb())) : std::nullopt;
    };
    // The splash conversion takes a plain web flag instead, so a null fakeIsWeb counts as not
    // running in a browser.
    const bool isWeb = c.fakeIsWeb().value_or(false);
    // The splash conversion also depends on the Material version; an unset splash type stays null.
    const auto splash = [&](const std::optional<SplashTypeEnum> &v) {
        return v ? setting(*v, isWeb, c.useMaterial3()) : std::nullopt;
    };
    s.interactionEffects = c.interactionEffects();
    s.tintedDisabledControls = c.tintedDisabledControls();
    // These two values drive the on-colour blending of the scheme builder, which blends on-colours
    // by half the level as a percentage.
    s.blendOnLevel = pick(light, c.blendOnLevelLight(), c.blendOnLevelDark());
    s.blendOnColors = pick(light, c.blendLightOnColors(), c.blendDarkOnColors());
    s.adaptiveRemoveElevationTint = adaptive(
        pick(light, c.adaptiveRemoveElevationTintLight(), c.adaptiveRemoveElevationTintDark()));
    s.adaptiveElevationShadowsBack = adaptive(
        pick(light, c.adaptiveElevationShadowsBackLight(), c.adaptiveElevationShadowsBackDark()));
    s.adaptiveAppBarScrollUnderOff = adaptive(
        pick(light, c.adaptiveAppBarScrollUnderOffLight(), c.adaptiveAppBarScrollUnderOffDark()));
    // The radius, splash, dialog and text-field radius responses are shared by both modes, unlike
    // the elevation, scroll-under and navigation-bar tint responses.
    s.adaptiveRadius = adaptive(c.adaptiveResponseRadius());
    s.adaptiveSplash = adaptive(c.adaptiveResponseSplash());
    s.adaptiveDialogRadius = adaptive(c.adaptiveResponseDialogRadius());
    s.adaptiveInputDecoratorRadius = adaptive(c.adaptiveResponseInputDecoratorRadius());
    s.adaptiveRemoveNavigationBarTint = adaptive(pick(
        light, c.adaptiveRemoveNavigationBarTintLight(), c.adaptiveRemoveNavigationBarTintDark()));
    s.switchAdaptiveCupertinoLike = adaptive(c.switchAdaptiveCupertinoLike());
    // Both splash settings convert with the same web flag and Material version.
    s.splashType = splash(c.splashType());
    s.splashTypeAdaptive = splash(c.splashTypeAdaptive());
    s.useMaterial3Typography = c.useMaterial3Typography();
    s.useM2StyleDividerInM3 = c.useM2StyleDividerInM3();
    s.defaultRadius = c.defaultRadius();
    s.defaultRadiusAdaptive = c.defaultRadiusAdaptive();
    s.thinBorderWidth = c.thinBorderWidth();
    s.thickBorderWidth = c.thickBorderWidth();
    s.alignedDropdown = c.alignedDropdown();
    s.scaffoldBackgroundBaseColor
        = pick(light, c.scaffoldBackgroundLightBaseColor(), c.scaffoldBackgroundDarkBaseColor());
    s.scaffoldBackgroundSchemeColor = pick(light, c.scaffoldBackgroundLightSchemeColor(),
                                           c.scaffoldBackgroundDarkSchemeColor());
}

// Copies the text-field options: the colours, background alpha and selection opacity are per mode,
// while fill, density, border type, radii and border settings are shared.
void setTextFields(FlexSubThemesData &s, const ThemeController &c, bool light)
{
    s.inputDecoratorSchemeColor
        = pick(light, c.inputDecoratorSchemeColorLight(), c.inputDecoratorSchemeColorDark());
    s.inputDecoratorBorderSchemeColor = pick(light, c.inputDecoratorBorderSchemeColorLight(),
                                             c.inputDecoratorBorderSchemeColorDark());
    s.inputDecoratorIsFilled = c.inputDecoratorIsFilled();
    s.inputDecoratorIsDense = c.inputDecoratorIsDense();
    // Missing sides use the decorator defaults of this same controller, so they follow its current
    // border type, fill, density and Material version; changing any of these changes the filled-in
    // sides.
    s.inputDecoratorContentPadding = paddingOf(
        c.inputDecoratorPaddingStart(), c.inputDecoratorPaddingTop(), c.inputDecoratorPaddingEnd(),
        c.inputDecoratorPaddingBottom(), [&c](DecoratorDefault side) { return padding(side, c); });
    // Background alpha is per mode, so light and dark fields can differ in fill strength while
    // sharing fill and border.
    s.inputDecoratorBackgroundAlpha = pick(light, c.inputDecoratorBackgroundAlphaLight(),
                                           c.inputDecoratorBackgroundAlphaDark());
    s.inputDecoratorBorderType = c.inputDecoratorBorderType();
    s.inputDecoratorRadius = c.inputDecoratorBorderRadius();
    s.inputDecoratorRadiusAdaptive = c.inputDecoratorBorderRadiusAdaptive();
    s.inputDecoratorUnfocusedHasBorder = c.inputDecoratorUnfocusedHasBorder();
    s.inputDecoratorFocusedHasBorder = c.inputDecoratorFocusedHasBorder();
    s.inputDecoratorUnfocusedBorderIsColored = c.inputDecoratorUnfocusedBorderIsColored();
    s.inputDecoratorBorderWidth = c.inputDecoratorBorderWidth();
    s.inputDecoratorFocusedBorderWidth = c.inputDecoratorFocusedBorderWidth();
    s.inputDecoratorPrefixIconSchemeColor
        = pick(light, c.inputDecoratorPrefixIconLightSchemeColor(),
               c.inputDecoratorPrefixIconDarkSchemeColor());
    s.inputDecoratorSuffixIconSchemeColor
        = pick(light, c.inputDecoratorSuffixIconLightSchemeColor(),
               c.inputDecoratorSuffixIconDarkSchemeColor());
    s.inputCursorSchemeColor
        = pick(light, c.inputCursorLightSchemeColor(), c.inputCursorDarkSchemeColor());
    s.inputSelectionSchemeColor
        = pick(light, c.inputSelectionLightSchemeColor(), c.inputSelectionDarkSchemeColor());
    // The selection colour and its opacity are chosen per mode, like the cursor and handle
    // colours.
    s.inputSelectionOpacity
        = pick(light, c.inputSelectionLightOpacity(), c.inputSelectionDarkOpacity());
    s.inputSelectionHandleSchemeColor = pick(light, c.inputSelectionHandleLightSchemeColor(),
                                             c.inputSelectionHandleDarkSchemeColor());
}

// Copies the list tile, app bar, bottom app bar and tab bar options; the Material version is read
// once for the list tile padding fallback.
void setListTilesAndBars(FlexSubThemesData &s, const ThemeController &c, bool light)
{
    const bool m3 = c.useMaterial3();
    s.listTileSelectedSchemeColor = c.listTileSelectedSchemeColor();
    s.listTileIconSchemeColor = c.listTileIconSchemeColor();
    s.listTileTextSchemeColor = c.listTileTextSchemeColor();
    s.listTileTileSchemeColor = c.listTileTileSchemeColor();
    s.listTileSelectedTileSchemeColor = c.listTileSelectedTileSchemeColor();
    // List tile defaults: start 16, end 24 in Material 3 or 16 in Material 2, top and bottom 0.
    // Setting only top to 8 under Material 3 gives start 16, top 8, end 24, bottom 0.
    s.listTileContentPadding
        = paddingOf(c.listTilePaddingStart(), c.listTilePaddingTop(), c.listTilePaddingEnd(),
                    c.listTilePaddingBottom(), [m3](DecoratorDefault side) {
                        switch (side) {
                        case DecoratorDefault::start:
                            return 16.0;
                        case DecoratorDefault::end:
                            return m3 ? 24.0 : 16.0;
                        default:
                            return 0.0;
                        }
                    });
    s.listTileHorizontalTitleGap = c.listTileHorizontalTitleGap();
    s.listTileMinVerticalPadding = c.listTileMinVerticalPadding();
    s.listTileStyle = c.listTileStyle();
    s.listTileTitleAlignment = c.listTileTitleAlignment();

    // Scrolled-under elevation and the app bar colours are per mode; title centring and the bottom
    // app bar height are shared.
    s.appBarScrolledUnderElevation
        = pick(light, c.appBarScrolledUnderElevationLight(), c.appBarScrolledUnderElevationDark());
    s.appBarCenterTitle = c.appBarCenterTitle();
    s.appBarBackgroundSchemeColor
        = pick(light, c.appBarBackgroundSchemeColorLight(), c.appBarBackgroundSchemeColorDark());
    s.appBarForegroundSchemeColor
        = pick(light, c.appBarForegroundSchemeColorLight(), c.appBarForegroundSchemeColorDark());
    s.appBarIconSchemeColor
        = pick(light, c.appBarIconSchemeColorLight(), c.appBarIconSchemeColorDark());
    s.appBarActionsIconSchemeColor
        = pick(light, c.appBarActionsIconSchemeColorLight(), c.appBarActionsIconSchemeColorDark());
    s.bottomAppBarSchemeColor
        = pick(light, c.bottomAppBarSchemeColorLight(), c.bottomAppBarSchemeColorDark());
    s.bottomAppBarHeight = c.bottomAppBarHeight();

    // The tab bar colours and unselected opacity are per mode; indicator size, weight, radius,
    // alignment and animation are shared.
    s.tabBarIndicatorSchemeColor = pick(light, c.tabBarIndicatorLight(), c.tabBarIndicatorDark());
    s.tabBarItemSchemeColor
        = pick(light, c.tabBarItemSchemeColorLight(), c.tabBarItemSchemeColorDark());
    s.tabBarUnselectedItemSchemeColor = pick(light, c.tabBarUnselectedItemSchemeColorLight(),
                                             c.tabBarUnselectedItemSchemeColorDark());
    s.tabBarUnselectedItemOpacity
        = pick(light, c.tabBarUnselectedItemOpacityLight(), c.tabBarUnselectedItemOpacityDark());
    s.tabBarIndicatorSize = c.tabBarIndicatorSize();
    s.tabBarIndicatorWeight = c.tabBarIndicatorWeight();
    s.tabBarIndicatorTopRadius = c.tabBarIndicatorTopRadius();
    // The divider colour is wrapped as a ThemeColor from its value only when set; otherwise the
    // field keeps its default.
    if (const auto divider = c.tabBarDividerColor())
        s.tabBarDividerColor = ThemeColor(divider->value);
    s.tabBarTabAlignment = c.tabBarTabAlignment();
    s.tabBarIndicatorAnimation = c.tabBarIndicatorAnimation();
}

// Copies the drawer, bottom sheet, bottom navigation bar, menu, search, navigation bar and
// navigation rail options; none differ by mode, so no brightness is passed.
void setNavigation(FlexSubThemesData &s, const ThemeController &c)
{
    s.drawerRadius = c.drawerBorderRadius();
    s.drawerElevation = c.drawerElevation();
    s.drawerBackgroundSchemeColor = c.drawerBackgroundSchemeColor();
    s.drawerWidth = c.drawerWidth();
    s.drawerIndicatorWidth = c.drawerIndicatorWidth();
    s.drawerIndicatorRadius = c.drawerIndicatorBorderRadius();
    s.drawerIndicatorSchemeColor = c.drawerIndicatorSchemeColor();
    s.drawerIndicatorOpacity = c.drawerIndicatorOpacity();
    s.drawerSelectedItemSchemeColor = c.drawerSelectedItemSchemeColor();
    s.drawerUnselectedItemSchemeColor = c.drawerUnselectedItemSchemeColor();

    // The modal and non-modal bottom sheets each get their own colour and elevation but share one
    // radius and clip behaviour.
    s.bottomSheetBackgroundColor = c.bottomSheetSchemeColor();
    s.bottomSheetElevation = c.bottomSheetElevation();
    s.bottomSheetModalBackgroundColor = c.bottomSheetModalSchemeColor();
    s.bottomSheetModalElevation = c.bottomSheetModalElevation();
    s.bottomSheetRadius = c.bottomSheetBorderRadius();
    s.bottomSheetClipBehavior = c.bottomSheetClipBehavior();

    // One selected and one unselected colour (and mute flag) feed label and icon alike.
    s.bottomNavigationBarBackgroundSchemeColor = c.bottomNavigationBarBackgroundSchemeColor();
    s.bottomNavigationBarOpacity = c.bottomNavigationBarOpacity();
    s.bottomNavigationBarElevation = c.bottomNavigationBarElevation();
    s.bottomNavigationBarSelectedLabelSchemeColor = c.bottomNavigationBarSelectedItemSchemeColor();
    s.bottomNavigationBarSelectedIconSchemeColor = c.bottomNavigationBarSelectedItemSchemeColor();
    s.bottomNavigationBarUnselectedLabelSchemeColor
        = c.bottomNavigationBarUnselectedItemSchemeColor();
    s.bottomNavigationBarUnselectedIconSchemeColor
        = c.bottomNavigationBarUnselectedItemSchemeColor();
    s.bottomNavigationBarMutedUnselectedLabel = c.bottomNavigationBarMuteUnselectedItem();
    s.bottomNavigationBarMutedUnselectedIcon = c.bottomNavigationBarMuteUnselectedItem();
    s.bottomNavigationBarShowSelectedLabels = c.bottomNavigationBarShowSelectedLabels();
    s.bottomNavigationBarShowUnselectedLabels = c.bottomNavigationBarShowUnselectedLabels();
    s.bottomNavigationBarSelectedLabelSize = c.bottomNavigationBarSelectedLabelSize();
    s.bottomNavigationBarUnselectedLabelSize = c.bottomNavigationBarUnselectedLabelSize();
    s.bottomNavigationBarSelectedIconSize = c.bottomNavigationBarSelectedIconSize();
    s.bottomNavigationBarUnselectedIconSize = c.bottomNavigationBarUnselectedIconSize();

    // Menu radius, elevation and opacity come from the menu settings; the menu bar and menu item
    // fields below have settings of their own.
    s.menuRadius = c.menuRadius();
    s.menuElevation = c.menuElevation();
    s.menuOpacity = c.menuOpacity();
    // Unlike the text-field, list tile and chip padding, menu padding is always set: each unset
    // side is 0, so leaving all four unset gives zero padding, not null.
    s.menuPadding
        = EdgePadding {c.menuPaddingStart().value_or(0.0), c.menuPaddingTop().value_or(0.0),
                       c.menuPaddingEnd().value_or(0.0), c.menuPaddingBottom().value_or(0.0)};
    s.menuSchemeColor = c.menuSchemeColor();
    s.menuBarBackgroundSchemeColor = c.menuBarBackgroundSchemeColor();
    s.menuBarRadius = c.menuBarRadius();
    s.menuBarElevation = c.menuBarElevation();
    // The menu bar shadow colour follows the tab bar divider rule: it is converted only when set.
    if (const auto shadow = c.menuBarShadowColor())
        s.menuBarShadowColor = ThemeColor(shadow->value);
    s.menuItemBackgroundSchemeColor = c.menuItemBackgroundSchemeColor();
    s.menuItemForegroundSchemeColor = c.menuItemForegroundSchemeColor();
    s.menuIndicatorBackgroundSchemeColor = c.menuIndicatorBackgroundSchemeColor();
    s.menuIndicatorForegroundSchemeColor = c.menuIndicatorForegroundSchemeColor();
    s.menuIndicatorRadius = c.menuIndicatorRadius();

    // The search settings feed the search bar and the search view alike.
    s.searchBarBackgroundSchemeColor = c.searchBackgroundSchemeColor();
    s.searchViewBackgroundSchemeColor = c.searchBackgroundSchemeColor();
    s.searchBarElevation = c.searchElevation();
    s.searchViewElevation = c.searchElevation();
    s.searchBarRadius = c.searchRadius();
    s.searchViewRadius = c.searchRadius();
    s.searchViewHeaderHeight = c.searchViewHeaderHeight();
    s.searchUseGlobalShape = c.searchUseGlobalShape();

    s.navigationBarBackgroundSchemeColor = c.navigationBarBackgroundSchemeColor();
    s.navigationBarOpacity = c.navigationBarOpacity();
    s.navigationBarElevation = c.navigationBarElevation();
    s.navigationBarHeight = c.navigationBarHeight();
    s.navigationBarSelectedIconSchemeColor = c.navigationBarSelectedIconSchemeColor();
    s.navigationBarSelectedLabelSchemeColor = c.navigationBarSelectedLabelSchemeColor();
    // The navigation bar has one unselected colour and one mute flag, each copied to both icon and
    // label, as the rail does below.
    s.navigationBarUnselectedIconSchemeColor = c.navigationBarUnselectedItemSchemeColor();
    s.navigationBarUnselectedLabelSchemeColor = c.navigationBarUnselectedItemSchemeColor();
    s.navigationBarMutedUnselectedIcon = c.navigationBarMuteUnselectedItem();
    s.navigationBarMutedUnselectedLabel = c.navigationBarMuteUnselectedItem();
    s.navigationBarIndicatorSchemeColor = c.navigationBarIndicatorSchemeColor();
    s.navigationBarIndicatorOpacity = c.navigationBarIndicatorOpacity();
    s.navigationBarIndicatorRadius = c.navigationBarIndicatorBorderRadius();
    s.navigationBarLabelBehavior = c.navigationBarLabelBehavior();
    s.navigationBarSelectedLabelSize = c.navigationBarSelectedLabelSize();
    s.navigationBarUnselectedLabelSize = c.navigationBarUnselectedLabelSize();
    s.navigationBarSelectedIconSize = c.navigationBarSelectedIconSize();
    s.navigationBarUnselectedIconSize = c.navigationBarUnselectedIconSize();

    s.navigationRailBackgroundSchemeColor = c.navigationRailBackgroundSchemeColor();
    s.navigationRailOpacity = c.navigationRailOpacity();
    s.navigationRailElevation = c.navigationRailElevation();
    s.navigationRailSelectedIconSchemeColor = c.navigationRailSelectedIconSchemeColor();
    s.navigationRailSelectedLabelSchemeColor = c.navigationRailSelectedLabelSchemeColor();
    s.navigationRailUnselectedIconSchemeColor = c.navigationRailUnselectedItemSchemeColor();
    s.navigationRailUnselectedLabelSchemeColor = c.navigationRailUnselectedItemSchemeColor();
    s.navigationRailMutedUnselectedIcon = c.navigationRailMuteUnselectedItem();
    s.navigationRailMutedUnselectedLabel = c.navigationRailMuteUnselectedItem();
    s.navigationRailLabelType = c.navigationRailLabelType();
    // The rail's indicator colour, opacity and radius are copied whatever
    // navigationRailUseIndicator holds.
    s.navigationRailUseIndicator = c.navigationRailUseIndicator();
    s.navigationRailIndicatorSchemeColor = c.navigationRailIndicatorSchemeColor();
    s.navigationRailIndicatorOpacity = c.navigationRailIndicatorOpacity();
    s.navigationRailIndicatorRadius = c.navigationRailIndicatorBorderRadius();
    s.navigationRailSelectedLabelSize = c.navigationRailSelectedLabelSize();
    s.navigationRailUnselectedLabelSize = c.navigationRailUnselectedLabelSize();
    s.navigationRailSelectedIconSize = c.navigationRailSelectedIconSize();
    s.navigationRailUnselectedIconSize = c.navigationRailUnselectedIconSize();
    // Null is the top (-1).
    s.navigationRailGroupAlignment = c.navigationRailGroupAlignment().value_or(-1.0);
    s.navigationRailMinWidth = c.navigationRailMinWidth();
    s.navigationRailMinExtendedWidth = c.navigationRailMinExtendedWidth();
}

// Copies the button, toggle, segmented button and floating action button options; all are shared
// by both modes.
void setButtons(FlexSubThemesData &s, const ThemeController &c)
{
    s.textButtonSchemeColor = c.textButtonSchemeColor();
    s.textButtonRadius = c.textButtonBorderRadius();
    s.filledButtonSchemeColor = c.filledButtonSchemeColor();
    s.filledButtonRadius = c.filledButtonBorderRadius();
    s.elevatedButtonSchemeColor = c.elevatedButtonSchemeColor();
    // The elevated button takes a second scheme colour beside its main one; the outlined button
    // takes a separate outline colour and a border width for the normal and the pressed state.
    s.elevatedButtonSecondarySchemeColor = c.elevatedButtonSecondarySchemeColor();
    s.elevatedButtonRadius = c.elevatedButtonBorderRadius();
    s.outlinedButtonSchemeColor = c.outlinedButtonSchemeColor();
    s.outlinedButtonOutlineSchemeColor = c.outlinedButtonOutlineSchemeColor();
    s.outlinedButtonRadius = c.outlinedButtonBorderRadius();
    s.outlinedButtonBorderWidth = c.outlinedButtonBorderWidth();
    s.outlinedButtonPressedBorderWidth = c.outlinedButtonPressedBorderWidth();
    s.toggleButtonsSchemeColor = c.toggleButtonsSchemeColor();
    s.toggleButtonsSelectedForegroundSchemeColor = c.toggleButtonsSelectedForegroundSchemeColor();
    s.toggleButtonsUnselectedSchemeColor = c.toggleButtonsUnselectedSchemeColor();
    s.toggleButtonsBorderSchemeColor = c.toggleButtonsBorderSchemeColor();
    s.toggleButtonsRadius = c.toggleButtonsBorderRadius();
    s.toggleButtonsBorderWidth = c.toggleButtonsBorderWidth();
    s.segmentedButtonSchemeColor = c.segmentedButtonSchemeColor();
    s.segmentedButtonSelectedForegroundSchemeColor
        = c.segmentedButtonSelectedForegroundSchemeColor();
    s.segmentedButtonUnselectedSchemeColor = c.segmentedButtonUnselectedSchemeColor();
    s.segmentedButtonUnselectedForegroundSchemeColor
        = c.segmentedButtonUnselectedForegroundSchemeColor();
    s.segmentedButtonBorderSchemeColor = c.segmentedButtonBorderSchemeColor();
    s.segmentedButtonRadius = c.segmentedButtonBorderRadius();
    s.segmentedButtonBorderWidth = c.segmentedButtonBorderWidth();
    s.unselectedToggleIsColored = c.unselectedToggleIsColored();

    s.fabUseShape = c.floatingActionButtonUseShape();
    s.fabAlwaysCircular = c.floatingActionButtonAlwaysCircular();
    s.fabRadius = c.floatingActionButtonBorderRadius();
    s.fabSchemeColor = c.floatingActionButtonSchemeColor();
    s.fabForegroundSchemeColor = c.floatingActionButtonForegroundSchemeColor();
}

// Copies the switch, checkbox, radio, slider, chip, snack bar, popup menu, card, dialog, picker
// and tooltip options; only the dialog background is chosen per mode.
void setControlsAndSurfaces(FlexSubThemesData &s, const ThemeController &c, bool light)
{
    const bool m3 = c.useMaterial3();
    s.switchSchemeColor = c.switchSchemeColor();
    s.switchThumbSchemeColor = c.switchThumbSchemeColor();
    s.switchThumbFixedSize = c.switchThumbFixedSize();
    s.checkboxSchemeColor = c.checkboxSchemeColor();
    s.radioSchemeColor = c.radioSchemeColor();
    s.sliderBaseSchemeColor = c.sliderBaseSchemeColor();
    s.sliderThumbSchemeColor = c.sliderThumbSchemeColor();
    s.sliderIndicatorSchemeColor = c.sliderIndicatorSchemeColor();
    s.sliderValueTinted = c.sliderValueTinted();
    s.sliderValueIndicatorType = c.sliderValueIndicatorType();
    s.sliderShowValueIndicator = c.sliderShowValueIndicator();
    s.sliderTrackHeight = c.sliderTrackHeight();

    s.chipSchemeColor = c.chipSchemeColor();
    s.chipSelectedSchemeColor = c.chipSelectedSchemeColor();
    s.chipSecondarySelectedSchemeColor = c.chipSecondarySelectedSchemeColor();
    s.chipDeleteIconSchemeColor = c.chipDeleteIconSchemeColor();
    s.chipBlendColors = c.chipBlendColors();
    s.chipRadius = c.chipBorderRadius();
    s.chipFontSize = c.chipFontSize();
    s.chipIconSize = c.chipIconSize();
    // Chip padding uses one default for every missing side, 8 in Material 3 and 4 in Material 2;
    // setting only start to 12 in Material 2 gives 12, 4, 4, 4.
    s.chipPadding
        = paddingOf(c.chipPaddingStart(), c.chipPaddingTop(), c.chipPaddingEnd(),
                    c.chipPaddingBottom(), [m3](DecoratorDefault) { return m3 ? 8.0 : 4.0; });

    // The snack bar background and its action colour are separate scheme colour settings.
    s.snackBarElevation = c.snackBarElevation();
    s.snackBarRadius = c.snackBarBorderRadius();
    s.snackBarBackgroundSchemeColor = c.snackBarSchemeColor();
    s.snackBarActionSchemeColor = c.snackBarActionSchemeColor();

    s.popupMenuSchemeColor = c.popupMenuSchemeColor();
    s.popupMenuOpacity = c.popupMenuOpacity();
    s.popupMenuRadius = c.popupMenuBorderRadius();
    s.popupMenuElevation = c.popupMenuElevation();

    // Cards take only a radius from the controller; every other card field keeps the default of a
    // fresh FlexSubThemesData.
    s.cardRadius = c.cardBorderRadius();

    s.dialogBackgroundSchemeColor
        = pick(light, c.dialogBackgroundLightSchemeColor(), c.dialogBackgroundDarkSchemeColor());
    // The date picker header and divider colours are shared by both modes, unlike the dialog
    // background above.
    s.datePickerHeaderBackgroundSchemeColor = c.datePickerHeaderBackgroundSchemeColor();
    s.datePickerHeaderForegroundSchemeColor = c.datePickerHeaderForegroundSchemeColor();
    s.datePickerDividerSchemeColor = c.datePickerDividerSchemeColor();
    s.useInputDecoratorThemeInDialogs = c.useInputDecoratorThemeInDialogs();
    s.dialogRadius = c.dialogBorderRadius();
    s.dialogRadiusAdaptive = c.dialogBorderRadiusAdaptive();
    s.timePickerDialogRadius = c.timePickerDialogBorderRadius();
    s.datePickerDialogRadius = c.datePickerDialogBorderRadius();
    s.timePickerElementRadius = c.timePickerElementRadius();
    s.dialogElevation = c.dialogElevation();

    // Durations are stored as whole milliseconds.
    s.tooltipRadius = c.tooltipRadius();
    s.tooltipWaitDurationMs = c.tooltipWaitDuration();
    s.tooltipShowDurationMs = c.tooltipShowDuration();
    s.tooltipSchemeColor = c.tooltipSchemeColor();
    // The tooltip colour and opacity are shared by both modes; the tooltipsMatchBackground flag is
    // a FlexColorScheme field, not one of these options.
    s.tooltipOpacity = c.tooltipOpacity();
}

} // namespace

// Builds the component options of one mode by filling a fresh FlexSubThemesData through six
// helpers, each writing its own group of fields; only the light flag tells the modes apart.
FlexSubThemesData flexSubThemesData(const ThemeController &c, engine::Brightness mode)
{
    // Any brightness other than light builds the dark options.
    const bool light = mode == engine::Brightness::light;
    FlexSubThemesData s;
    setGlobal(s, c, light);
    setTextFields(s, c, light);
    setListTilesAndBars(s, c, light);
    setNavigation(s, c);
    setButtons(s, c);
    setControlsAndSurfaces(s, c, light);
    return s;
}

} // namespace quillary
