/*
 * Looks up scheme colours by role name and copies an engine colour scheme into the stored role
 * array, index by index.
 */
#include "theme/data/theme_color_scheme.h"

namespace quillary {

// from() copies by index, so the build fails if the two role counts differ.
static_assert(kColorRoleCount == engine::kSchemeColorCount);

std::optional<ThemeColor> ThemeColorScheme::color(std::string_view name) const
{
    if (const auto role = enumFromName<SchemeColor>(name))
        return color(*role);
    return std::nullopt;
}

ThemeColorScheme ThemeColorScheme::from(const engine::ColorScheme &scheme)
{
    ThemeColorScheme out;
    out.brightness = scheme.brightness;
    for (int i = 0; i < kColorRoleCount; ++i)
        out.colors[std::size_t(i)] = scheme.color(engine::SchemeColor(i));
    return out;
}

} // namespace quillary
