/*
 * Defines how colours are stored and described in the vessa store, and assembles the full list of
 * adapters for theme settings. ColorAdapter writes an ArgbColor as a store integer and reads it
 * back by keeping the low 32 bits. themeSettingAdapters builds one adapter for ThemeMode,
 * ArgbColor and each enumeration. The two registration overloads hand that list either to an
 * engine or to a bare type registry.
 */
#include "theme/adapters/theme_adapters.h"

#include <cstdio>
#include <vessa/binary_reader.h>
#include <vessa/binary_writer.h>
#include <vessa/type_registry.h>
#include <vessa/vessa.h>

namespace quillary {

std::string ColorAdapter::describe(const vessa::Value &value) const
{
    const ArgbColor *color = value.as<ArgbColor>();
    // A value that is not a colour falls back to the base adapter's description.
    if (!color)
        return TypeAdapter::describe(value);
    char text[16];
    // Printed in quotes, as in "0xFF004881", and in the same hex form that parseSettingValue
    // accepts.
    std::snprintf(text, sizeof text, "\"0x%08X\"", color->value);
    return text;
}

ArgbColor ColorAdapter::readValue(vessa::BinaryReaderImpl &reader) const
{
    // Only the low 32 bits carry a colour.
    return ArgbColor(static_cast<std::uint32_t>(reader.readInt()));
}

void ColorAdapter::writeValue(vessa::BinaryWriterImpl &writer, const ArgbColor &value) const
{
    // Widened from unsigned, so the stored integer is never negative: 0xFF004881 is written as
    // 4278208641.
    writer.writeInt(static_cast<std::int64_t>(value.value));
}

std::vector<std::shared_ptr<const vessa::TypeAdapter>> themeSettingAdapters()
{
    // Every call creates new adapter objects, so the engine and the registry each receive their
    // own set.
    return {
        std::make_shared<const ThemeModeAdapter>(),
        std::make_shared<const ColorAdapter>(),
        std::make_shared<const FlexSchemeAdapter>(),
        std::make_shared<const FlexSurfaceModeAdapter>(),
        std::make_shared<const FlexInputBorderTypeAdapter>(),
        std::make_shared<const FlexTabBarStyleAdapter>(),
        std::make_shared<const FlexAppBarStyleAdapter>(),
        std::make_shared<const FlexSystemNavBarStyleAdapter>(),
        std::make_shared<const FlexSchemeColorAdapter>(),
        std::make_shared<const NavigationDestinationLabelBehaviorAdapter>(),
        std::make_shared<const NavigationRailLabelTypeAdapter>(),
        std::make_shared<const FlexSliderIndicatorTypeAdapter>(),
        std::make_shared<const ShowValueIndicatorAdapter>(),
        std::make_shared<const TabBarIndicatorSizeAdapter>(),
        std::make_shared<const AdaptiveThemeAdapter>(),
        std::make_shared<const FlexPaletteTypeAdapter>(),
        std::make_shared<const VisualDensityEnumAdapter>(),
        std::make_shared<const SplashTypeEnumAdapter>(),
        std::make_shared<const TabAlignmentAdapter>(),
        std::make_shared<const FlexFixedColorStyleAdapter>(),
        std::make_shared<const ListTileStyleAdapter>(),
        std::make_shared<const ListTileTitleAlignmentAdapter>(),
        std::make_shared<const ListTileControlAffinityAdapter>(),
        std::make_shared<const MaterialTapTargetSizeAdapter>(),
        std::make_shared<const FlexScaffoldBaseColorAdapter>(),
        std::make_shared<const ClipAdapter>(),
        std::make_shared<const TabIndicatorAnimationAdapter>(),
    };
}

void registerThemeSettingAdapters(vessa::VessaImpl &engine)
{
    for (auto &adapter : themeSettingAdapters())
        engine.registerAdapter(std::move(adapter));
}

void registerThemeSettingAdapters(vessa::TypeRegistryImpl &registry)
{
    // The registry overload passes false as a second argument, which the engine overload does not
    // pass.
    for (auto &adapter : themeSettingAdapters())
        registry.registerAdapter(std::move(adapter), false);
}

} // namespace quillary
