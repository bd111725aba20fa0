/*
 * Holds every per-component option of one theme mode as plain public fields. FlexColorScheme keeps
 * an optional instance of it, and having one at all is what turns component themes on in the built
 * ThemeData. The top-level pass of toTheme reads the global fields directly. Each adaptive setting
 * there is resolved with FlexAdaptive::appliesTo against the theme's platform, which picks either
 * the plain value or the adaptive one. A pointer to the whole struct, or null when absent, is then
 * handed to the component builders inside a ComponentContext. Fields of type Opt can stay empty,
 * while the plain bools and the border type always carry a value.
 */
#pragma once

// The options of the engine's component themes for one theme mode. Every option left empty keeps
// the engine's default (the Material 3 or Material 2 value of the component).

#include "theme/adapters/setting_enums.h"
#include "theme/data/edge_padding.h"
#include "theme/data/flex_adaptive.h"
#include "theme/data/theme_color.h"
#include "theme/data/theme_enums.h"

#include <optional>

namespace quillary {

struct FlexSubThemesData
{
    // Short alias used by every field that may stay unset, so each declaration fits on one line.
    template<class T> using Opt = std::optional<T>;

    // Global behaviour
    bool interactionEffects = true;
    // Like interactionEffects above, this is copied to ThemeData only when sub-themes exist, so a
    // scheme without them gets false even though both defaults here are true. When
    // interactionEffects ends up true, the hover, focus, highlight and splash colors derive from
    // primary instead of onSurface.
    bool tintedDisabledControls = true;
    int blendOnLevel = 0;
    bool blendOnColors = false;
    // Each adaptive field is tested with appliesTo against the resolved theme platform, and an
    // empty one never applies. This one and the next two become the ThemeData flags
    // removeElevationTint, elevationShadowsBack and appBarScrollUnderOff.
    Opt<FlexAdaptive> adaptiveRemoveElevationTint;
    Opt<FlexAdaptive> adaptiveElevationShadowsBack;
    Opt<FlexAdaptive> adaptiveAppBarScrollUnderOff;
    // When this applies to the platform, defaultRadiusAdaptive replaces defaultRadius as
    // ThemeData::defaultRadius. That holds even if defaultRadiusAdaptive is empty, in which case
    // the theme radius ends up empty too.
    Opt<FlexAdaptive> adaptiveRadius;
    // splashTypeAdaptive is used only when this applies and splashTypeAdaptive is set. Otherwise
    // splashType is used, and if that is empty too, the platform's default splash kind from
    // defaultSplashKind is used.
    Opt<FlexAdaptive> adaptiveSplash;
    Opt<FlexAdaptive> adaptiveDialogRadius;
    Opt<FlexAdaptive> adaptiveInputDecoratorRadius;
    Opt<FlexAdaptive> adaptiveRemoveNavigationBarTint;
    Opt<FlexAdaptive> switchAdaptiveCupertinoLike;
    Opt<SplashKind> splashType;
    Opt<SplashKind> splashTypeAdaptive;
    // Empty follows the scheme's useMaterial3 flag. The resolved value chooses the typography
    // handed to TextTheme::typography and is stored on ThemeData.
    Opt<bool> useMaterial3Typography;
    // Only matters under Material 3. When true, the divider uses onSurface at 12% opacity, which
    // Material 2 always uses, instead of outlineVariant.
    bool useM2StyleDividerInM3 = false;
    // Copied as it is, possibly empty, into ThemeData::defaultRadius and from there into the
    // ComponentContext, unless adaptiveRadius applies to the platform.
    Opt<double> defaultRadius;
    Opt<double> defaultRadiusAdaptive;
    // An empty value resolves to 1.0 in ThemeData, and an empty thickBorderWidth resolves to 2.0.
    Opt<double> thinBorderWidth;
    Opt<double> thickBorderWidth;
    bool alignedDropdown = false;
    // Base color of the scaffold before the surface-mode blend toward the surface tint. Empty
    // picks surfaceContainerLowest under Material 3 and surface under Material 2. It is bypassed
    // by lightIsWhite in light mode and by darkIsTrueBlack in dark mode.
    Opt<FlexScaffoldBaseColor> scaffoldBackgroundBaseColor;
    // Highest priority for the scaffold: when set, the color is read straight from the color
    // scheme with no blending, and lightIsWhite, darkIsTrueBlack and scaffoldBackgroundBaseColor
    // are all ignored.
    Opt<SchemeColor> scaffoldBackgroundSchemeColor;

    // Text fields and text selection
    Opt<SchemeColor> inputDecoratorSchemeColor;
    Opt<SchemeColor> inputDecoratorBorderSchemeColor;
    bool inputDecoratorIsFilled = false;
    bool inputDecoratorIsDense = false;
    Opt<EdgePadding> inputDecoratorContentPadding;
    Opt<int> inputDecoratorBackgroundAlpha;
    FlexInputBorderType inputDecoratorBorderType = FlexInputBorderType::outline;
    Opt<double> inputDecoratorRadius;
    Opt<double> inputDecoratorRadiusAdaptive;
    bool inputDecoratorUnfocusedHasBorder = true;
    bool inputDecoratorFocusedHasBorder = true;
    bool inputDecoratorUnfocusedBorderIsColored = false;
    Opt<double> inputDecoratorBorderWidth;
    Opt<double> inputDecoratorFocusedBorderWidth;
    Opt<SchemeColor> inputDecoratorPrefixIconSchemeColor;
    Opt<SchemeColor> inputDecoratorSuffixIconSchemeColor;
    Opt<SchemeColor> inputCursorSchemeColor;
    Opt<SchemeColor> inputSelectionSchemeColor;
    Opt<double> inputSelectionOpacity;
    Opt<SchemeColor> inputSelectionHandleSchemeColor;

    // List tiles
    Opt<SchemeColor> listTileSelectedSchemeColor;
    Opt<SchemeColor> listTileIconSchemeColor;
    Opt<SchemeColor> listTileTextSchemeColor;
    Opt<SchemeColor> listTileTileSchemeColor;
    Opt<SchemeColor> listTileSelectedTileSchemeColor;
    Opt<EdgePadding> listTileContentPadding;
    Opt<double> listTileHorizontalTitleGap;
    Opt<double> listTileMinVerticalPadding;
    Opt<ListTileStyle> listTileStyle;
    Opt<ListTileTitleAlignment> listTileTitleAlignment;

    // App bar and bottom app bar
    Opt<double> appBarScrolledUnderElevation;
    Opt<bool> appBarCenterTitle;
    Opt<SchemeColor> appBarBackgroundSchemeColor;
    Opt<SchemeColor> appBarForegroundSchemeColor;
    Opt<SchemeColor> appBarIconSchemeColor;
    Opt<SchemeColor> appBarActionsIconSchemeColor;
    Opt<SchemeColor> bottomAppBarSchemeColor;
    Opt<double> bottomAppBarHeight;

    // Tab bar
    Opt<SchemeColor> tabBarIndicatorSchemeColor;
    Opt<SchemeColor> tabBarItemSchemeColor;
    Opt<SchemeColor> tabBarUnselectedItemSchemeColor;
    Opt<double> tabBarUnselectedItemOpacity;
    Opt<TabBarIndicatorSize> tabBarIndicatorSize;
    Opt<double> tabBarIndicatorWeight;
    Opt<double> tabBarIndicatorTopRadius;
    Opt<ThemeColor> tabBarDividerColor;
    Opt<TabAlignment> tabBarTabAlignment;
    Opt<TabIndicatorAnimation> tabBarIndicatorAnimation;

    // Navigation drawer
    Opt<double> drawerRadius;
    Opt<double> drawerElevation;
    Opt<SchemeColor> drawerBackgroundSchemeColor;
    Opt<double> drawerWidth;
    Opt<double> drawerIndicatorWidth;
    Opt<double> drawerIndicatorRadius;
    Opt<SchemeColor> drawerIndicatorSchemeColor;
    Opt<double> drawerIndicatorOpacity;
    Opt<SchemeColor> drawerSelectedItemSchemeColor;
    Opt<SchemeColor> drawerUnselectedItemSchemeColor;

    // Bottom sheet
    Opt<SchemeColor> bottomSheetBackgroundColor;
    Opt<double> bottomSheetElevation;
    Opt<SchemeColor> bottomSheetModalBackgroundColor;
    Opt<double> bottomSheetModalElevation;
    Opt<double> bottomSheetRadius;
    Opt<Clip> bottomSheetClipBehavior;

    // Bottom navigation bar
    Opt<SchemeColor> bottomNavigationBarBackgroundSchemeColor;
    Opt<double> bottomNavigationBarOpacity;
    Opt<double> bottomNavigationBarElevation;
    Opt<SchemeColor> bottomNavigationBarSelectedLabelSchemeColor;
    Opt<SchemeColor> bottomNavigationBarSelectedIconSchemeColor;
    Opt<SchemeColor> bottomNavigationBarUnselectedLabelSchemeColor;
    Opt<SchemeColor> bottomNavigationBarUnselectedIconSchemeColor;
    Opt<bool> bottomNavigationBarMutedUnselectedLabel;
    Opt<bool> bottomNavigationBarMutedUnselectedIcon;
    bool bottomNavigationBarShowSelectedLabels = true;
    bool bottomNavigationBarShowUnselectedLabels = true;
    Opt<double> bottomNavigationBarSelectedLabelSize;
    Opt<double> bottomNavigationBarUnselectedLabelSize;
    Opt<double> bottomNavigationBarSelectedIconSize;
    Opt<double> bottomNavigationBarUnselectedIconSize;

    // Menus, menu bar, menu items
    Opt<double> menuRadius;
    Opt<double> menuElevation;
    Opt<double> menuOpacity;
    Opt<EdgePadding> menuPadding;
    Opt<SchemeColor> menuSchemeColor;
    Opt<SchemeColor> menuBarBackgroundSchemeColor;
    Opt<double> menuBarRadius;
    Opt<double> menuBarElevation;
    Opt<ThemeColor> menuBarShadowColor;
    Opt<SchemeColor> menuItemBackgroundSchemeColor;
    Opt<SchemeColor> menuItemForegroundSchemeColor;
    Opt<SchemeColor> menuIndicatorBackgroundSchemeColor;
    Opt<SchemeColor> menuIndicatorForegroundSchemeColor;
    Opt<double> menuIndicatorRadius;

    // Search bar and search view
    Opt<SchemeColor> searchBarBackgroundSchemeColor;
    Opt<SchemeColor> searchViewBackgroundSchemeColor;
    Opt<double> searchBarElevation;
    Opt<double> searchViewElevation;
    Opt<double> searchBarRadius;
    Opt<double> searchViewRadius;
    Opt<double> searchViewHeaderHeight;
    bool searchUseGlobalShape = false;

    // Navigation bar
    Opt<SchemeColor> navigationBarBackgroundSchemeColor;
    Opt<double> navigationBarOpacity;
    Opt<double> navigationBarElevation;
    Opt<double> navigationBarHeight;
    Opt<SchemeColor> navigationBarSelectedIconSchemeColor;
    Opt<SchemeColor> navigationBarSelectedLabelSchemeColor;
    Opt<SchemeColor> navigationBarUnselectedIconSchemeColor;
    Opt<SchemeColor> navigationBarUnselectedLabelSchemeColor;
    bool navigationBarMutedUnselectedIcon = false;
    bool navigationBarMutedUnselectedLabel = false;
    Opt<SchemeColor> navigationBarIndicatorSchemeColor;
    Opt<double> navigationBarIndicatorOpacity;
    Opt<double> navigationBarIndicatorRadius;
    Opt<NavigationDestinationLabelBehavior> navigationBarLabelBehavior;
    Opt<double> navigationBarSelectedLabelSize;
    Opt<double> navigationBarUnselectedLabelSize;
    Opt<double> navigationBarSelectedIconSize;
    Opt<double> navigationBarUnselectedIconSize;

    // Navigation rail
    Opt<SchemeColor> navigationRailBackgroundSchemeColor;
    Opt<double> navigationRailOpacity;
    Opt<double> navigationRailElevation;
    Opt<SchemeColor> navigationRailSelectedIconSchemeColor;
    Opt<SchemeColor> navigationRailSelectedLabelSchemeColor;
    Opt<SchemeColor> navigationRailUnselectedIconSchemeColor;
    Opt<SchemeColor> navigationRailUnselectedLabelSchemeColor;
    bool navigationRailMutedUnselectedIcon = false;
    bool navigationRailMutedUnselectedLabel = false;
    Opt<NavigationRailLabelType> navigationRailLabelType;
    bool navigationRailUseIndicator = true;
    Opt<SchemeColor> navigationRailIndicatorSchemeColor;
    Opt<double> navigationRailIndicatorOpacity;
    Opt<double> navigationRailIndicatorRadius;
    Opt<double> navigationRailSelectedLabelSize;
    Opt<double> navigationRailUnselectedLabelSize;
    Opt<double> navigationRailSelectedIconSize;
    Opt<double> navigationRailUnselectedIconSize;
    Opt<double> navigationRailGroupAlignment;
    Opt<double> navigationRailMinWidth;
    Opt<double> navigationRailMinExtendedWidth;

    // Buttons
    Opt<SchemeColor> textButtonSchemeColor;
    Opt<double> textButtonRadius;
    Opt<SchemeColor> filledButtonSchemeColor;
    Opt<double> filledButtonRadius;
    Opt<SchemeColor> elevatedButtonSchemeColor;
    Opt<SchemeColor> elevatedButtonSecondarySchemeColor;
    Opt<double> elevatedButtonRadius;
    Opt<SchemeColor> outlinedButtonSchemeColor;
    Opt<SchemeColor> outlinedButtonOutlineSchemeColor;
    Opt<double> outlinedButtonRadius;
    Opt<double> outlinedButtonBorderWidth;
    Opt<double> outlinedButtonPressedBorderWidth;
    Opt<SchemeColor> toggleButtonsSchemeColor;
    Opt<SchemeColor> toggleButtonsSelectedForegroundSchemeColor;
    Opt<SchemeColor> toggleButtonsUnselectedSchemeColor;
    Opt<SchemeColor> toggleButtonsBorderSchemeColor;
    Opt<double> toggleButtonsRadius;
    Opt<double> toggleButtonsBorderWidth;
    Opt<SchemeColor> segmentedButtonSchemeColor;
    Opt<SchemeColor> segmentedButtonSelectedForegroundSchemeColor;
    Opt<SchemeColor> segmentedButtonUnselectedSchemeColor;
    Opt<SchemeColor> segmentedButtonUnselectedForegroundSchemeColor;
    Opt<SchemeColor> segmentedButtonBorderSchemeColor;
    Opt<double> segmentedButtonRadius;
    Opt<double> segmentedButtonBorderWidth;
    bool unselectedToggleIsColored = false;

    // Switch, checkbox, radio, slider
    Opt<SchemeColor> switchSchemeColor;
    Opt<SchemeColor> switchThumbSchemeColor;
    bool switchThumbFixedSize = false;
    Opt<SchemeColor> checkboxSchemeColor;
    Opt<SchemeColor> radioSchemeColor;
    Opt<SchemeColor> sliderBaseSchemeColor;
    Opt<SchemeColor> sliderThumbSchemeColor;
    Opt<SchemeColor> sliderIndicatorSchemeColor;
    bool sliderValueTinted = false;
    Opt<FlexSliderIndicatorType> sliderValueIndicatorType;
    Opt<ShowValueIndicator> sliderShowValueIndicator;
    Opt<double> sliderTrackHeight;

    // Floating action button
    bool fabUseShape = false;
    bool fabAlwaysCircular = false;
    Opt<double> fabRadius;
    Opt<SchemeColor> fabSchemeColor;
    Opt<SchemeColor> fabForegroundSchemeColor;

    // Chips
    Opt<SchemeColor> chipSchemeColor;
    Opt<SchemeColor> chipSelectedSchemeColor;
    Opt<SchemeColor> chipSecondarySelectedSchemeColor;
    Opt<SchemeColor> chipDeleteIconSchemeColor;
    Opt<bool> chipBlendColors;
    Opt<double> chipRadius;
    Opt<double> chipFontSize;
    Opt<double> chipIconSize;
    Opt<EdgePadding> chipPadding;

    // Snack bar
    Opt<double> snackBarElevation;
    Opt<double> snackBarRadius;
    Opt<SchemeColor> snackBarBackgroundSchemeColor;
    Opt<SchemeColor> snackBarActionSchemeColor;

    // Popup menu
    Opt<SchemeColor> popupMenuSchemeColor;
    Opt<double> popupMenuOpacity;
    Opt<double> popupMenuRadius;
    Opt<double> popupMenuElevation;

    // Card
    Opt<double> cardRadius;

    // Dialogs and pickers
    Opt<SchemeColor> dialogBackgroundSchemeColor;
    Opt<SchemeColor> datePickerHeaderBackgroundSchemeColor;
    Opt<SchemeColor> datePickerHeaderForegroundSchemeColor;
    Opt<SchemeColor> datePickerDividerSchemeColor;
    bool useInputDecoratorThemeInDialogs = false;
    Opt<double> dialogRadius;
    Opt<double> dialogRadiusAdaptive;
    Opt<double> timePickerDialogRadius;
    Opt<double> datePickerDialogRadius;
    Opt<double> timePickerElementRadius;
    Opt<double> dialogElevation;

    // Tooltips
    Opt<double> tooltipRadius;
    Opt<int> tooltipWaitDurationMs;
    Opt<int> tooltipShowDurationMs;
    Opt<SchemeColor> tooltipSchemeColor;
    Opt<double> tooltipOpacity;
};

} // namespace quillary
