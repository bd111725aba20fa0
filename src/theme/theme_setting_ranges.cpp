/*
 * Holds a constant table of bounds for the ranged number settings and looks a bound up by storage
 * key. The table is a constexpr array with static storage, so the returned span and pointers stay
 * valid for as long as the program runs. Each key appears once. Settings absent from the table
 * have no range.
 */
#include "theme/theme_setting_ranges.h"

#include "theme/engine/scheme_variant.h"

#include <QLatin1String>
#include <array>

namespace quillary {

namespace {

constexpr ThemeSettingRange kRanges[] = {
    // Colours and seeding: positions in lists, levels.
    {"schemeIndex", 0, kThemeSchemeCount - 1},
    {"usedFlexToneSetup", 0, engine::kSchemeVariantCount - 1},
    {"dynamicContrastLevel", -1, 1},
    {"usedColors", 1, 6},
    {"toDarkMethodLevel", 0, 100},
    {"blendLevelLight", 0, 40},
    {"blendLevelDark", 0, 40},
    {"blendOnLevelLight", 0, 40},
    {"blendOnLevelDark", 0, 40},
    // Global shape.
    {"defaultRadius", 0, 100},
    {"defaultRadiusAdaptive", 0, 100},
    {"thinBorderWidth", 0.5, 6},
    {"thickBorderWidth", 0.5, 6},
    // App bar.
    {"appBarOpacityLight", 0, 1},
    {"appBarOpacityDark", 0, 1},
    {"appBarElevationLight", 0, 20},
    {"appBarElevationDark", 0, 20},
    {"appBarScrolledUnderElevationLight", 0, 20},
    {"appBarScrolledUnderElevationDark", 0, 20},
    // Buttons.
    {"elevatedButtonBorderRadius", 0, 40},
    {"filledButtonBorderRadius", 0, 40},
    {"outlinedButtonBorderRadius", 0, 40},
    {"textButtonBorderRadius", 0, 40},
    {"outlinedButtonBorderWidth", 0.5, 6},
    {"outlinedButtonPressedBorderWidth", 0.5, 6},
    // Popup menu.
    {"popupMenuOpacity", 0, 1},
    {"popupMenuBorderRadius", 0, 12},
    {"popupMenuElevation", 0, 20},
    // Navigation drawer.
    {"drawerBorderRadius", 0, 50},
    {"drawerElevation", 0, 20},
    {"drawerWidth", 200, 500},
    {"drawerIndicatorOpacity", 0, 1},
    {"drawerIndicatorBorderRadius", 0, 50},
    {"drawerIndicatorWidth", 200, 500},
    // Text field.
    {"inputDecoratorBackgroundAlphaLight", 0, 255},
    {"inputDecoratorBackgroundAlphaDark", 0, 255},
    {"inputDecoratorBorderRadius", 0, 40},
    {"inputDecoratorBorderRadiusAdaptive", 0, 40},
    {"inputDecoratorBorderWidth", 0.5, 6},
    {"inputDecoratorFocusedBorderWidth", 0.5, 6},
    {"inputDecoratorPaddingStart", 0, 32},
    {"inputDecoratorPaddingEnd", 0, 32},
    {"inputDecoratorPaddingTop", 0, 32},
    {"inputDecoratorPaddingBottom", 0, 32},
};

} // namespace

std::span<const ThemeSettingRange> themeSettingRanges()
{
    // The array converts to a span over all 44 entries.
    return kRanges;
}

const ThemeSettingRange *themeSettingRange(QAnyStringView key)
{
    // A linear scan of the 44 entries. The key is compared as Latin-1 text, the first equal entry
    // is returned, and a key not in the table gives nullptr.
    for (const auto &range : kRanges) {
        if (QAnyStringView::equal(key, QLatin1String(range.key)))
            return &range;
    }
    return nullptr;
}

} // namespace quillary
