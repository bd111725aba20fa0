#pragma once

// The box-store adapters of the theme settings: one per enumeration (stored as the choice's
// position, written as an integer) and one for colours (the ARGB value as an integer).

#include "theme/adapters/argb_color.h"
#include "theme/adapters/setting_enums.h"

#include <memory>
#include <string>
#include <vector>
#include <vessa/enum_adapter.h>
#include <vessa/type_adapter.h>

namespace vessa {
class TypeRegistryImpl;
class VessaImpl;
} // namespace vessa

namespace quillary {

// The choice names of an enumeration, in stored order.
template<SettingEnum E> std::vector<std::string> choiceNames()
{
    return {EnumChoices<E>::names.begin(), EnumChoices<E>::names.end()};
}

// An enumeration adapter with its declared id. A null-safe adapter reads a stored position
// outside the choice list as null; the others fail to decode it.
template<SettingEnum E, int Id, bool NullSafe>
class SettingEnumAdapter final : public vessa::EnumAdapter<E>
{
public:
    static constexpr int declaredTypeId = Id;
    static constexpr bool nullSafe = NullSafe;

    SettingEnumAdapter()
        : vessa::EnumAdapter<E>(Id, choiceNames<E>(), NullSafe)
    { }
};

// A colour: the 32-bit ARGB value (alpha in the top byte) written as an integer.
class ColorAdapter final : public vessa::TypedAdapter<ArgbColor>
{
public:
    static constexpr int declaredTypeId = 151;

    int typeId() const override { return declaredTypeId; }
    // "0xFF004881", as a JSON string.
    std::string describe(const vessa::Value &value) const override;

protected:
    ArgbColor readValue(vessa::BinaryReaderImpl &reader) const override;
    void writeValue(vessa::BinaryWriterImpl &writer, const ArgbColor &value) const override;
};

using ThemeModeAdapter = SettingEnumAdapter<ThemeMode, 150, false>;
using FlexSchemeAdapter = SettingEnumAdapter<FlexScheme, 152, false>;
using FlexSurfaceModeAdapter = SettingEnumAdapter<FlexSurfaceMode, 153, false>;
using FlexInputBorderTypeAdapter = SettingEnumAdapter<FlexInputBorderType, 154, false>;
using FlexTabBarStyleAdapter = SettingEnumAdapter<FlexTabBarStyle, 156, true>;
using FlexAppBarStyleAdapter = SettingEnumAdapter<FlexAppBarStyle, 155, false>;
using FlexSystemNavBarStyleAdapter = SettingEnumAdapter<FlexSystemNavBarStyle, 157, false>;
using FlexSchemeColorAdapter = SettingEnumAdapter<SchemeColor, 158, true>;
using NavigationDestinationLabelBehaviorAdapter
    = SettingEnumAdapter<NavigationDestinationLabelBehavior, 159, false>;
using NavigationRailLabelTypeAdapter = SettingEnumAdapter<NavigationRailLabelType, 160, false>;
using FlexSliderIndicatorTypeAdapter = SettingEnumAdapter<FlexSliderIndicatorType, 161, true>;
using ShowValueIndicatorAdapter = SettingEnumAdapter<ShowValueIndicator, 162, true>;
using TabBarIndicatorSizeAdapter = SettingEnumAdapter<TabBarIndicatorSize, 165, true>;
using AdaptiveThemeAdapter = SettingEnumAdapter<AdaptiveResponse, 166, true>;
using FlexPaletteTypeAdapter = SettingEnumAdapter<FlexPaletteType, 167, true>;
using VisualDensityEnumAdapter = SettingEnumAdapter<VisualDensityEnum, 168, true>;
using SplashTypeEnumAdapter = SettingEnumAdapter<SplashTypeEnum, 169, true>;
using TabAlignmentAdapter = SettingEnumAdapter<TabAlignment, 170, true>;
using FlexFixedColorStyleAdapter = SettingEnumAdapter<FlexFixedColorStyle, 171, true>;
using ListTileStyleAdapter = SettingEnumAdapter<ListTileStyle, 172, true>;
using ListTileTitleAlignmentAdapter = SettingEnumAdapter<ListTileTitleAlignment, 173, true>;
using ListTileControlAffinityAdapter = SettingEnumAdapter<ListTileControlAffinity, 174, true>;
using MaterialTapTargetSizeAdapter = SettingEnumAdapter<MaterialTapTargetSize, 175, true>;
using FlexScaffoldBaseColorAdapter = SettingEnumAdapter<FlexScaffoldBaseColor, 176, true>;
using ClipAdapter = SettingEnumAdapter<Clip, 177, true>;
using TabIndicatorAnimationAdapter = SettingEnumAdapter<TabIndicatorAnimation, 178, true>;

// The 27 adapters, in registration order.
std::vector<std::shared_ptr<const vessa::TypeAdapter>> themeSettingAdapters();

// Registers the 27 adapters, in order, as application adapters. Registering them twice with one
// engine fails with the store's duplicate-id error.
void registerThemeSettingAdapters(vessa::VessaImpl &engine);
void registerThemeSettingAdapters(vessa::TypeRegistryImpl &registry);

} // namespace quillary
