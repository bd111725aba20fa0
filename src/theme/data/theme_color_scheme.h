#pragma once

// The colour scheme of a ThemeData: all 49 colour roles in their stored order, addressable by
// role and by name.

#include "theme/adapters/setting_enums.h"
#include "theme/data/theme_color.h"
#include "theme/data/theme_enums.h"

#include <array>
#include <optional>
#include <string_view>

namespace quillary {

inline constexpr int kColorRoleCount = int(EnumChoices<SchemeColor>::names.size());

struct ThemeColorScheme
{
    Brightness brightness = Brightness::light;
    std::array<ThemeColor, kColorRoleCount> colors {};

    ThemeColor color(SchemeColor role) const { return colors[std::size_t(role)]; }
    void setColor(SchemeColor role, ThemeColor c) { colors[std::size_t(role)] = c; }
    // By role name as stored ("primary", "surfaceContainerHigh"); nothing for an unknown name.
    std::optional<ThemeColor> color(std::string_view name) const;

#define QUILLARY_SCHEME_COLOR_ACCESSOR(name)                                                       \
    ThemeColor name() const                                                                        \
    {                                                                                              \
        return color(SchemeColor::name);                                                           \
    }
    QUILLARY_SCHEME_COLOR(QUILLARY_SCHEME_COLOR_ACCESSOR)
#undef QUILLARY_SCHEME_COLOR_ACCESSOR

    bool isDark() const
    {
        return brightness == Brightness::dark;
    }

    static ThemeColorScheme from(const engine::ColorScheme &scheme);

    friend bool operator==(const ThemeColorScheme &, const ThemeColorScheme &) = default;
};

} // namespace quillary
