#pragma once

// What the component theme builders share: the resolved colour scheme, the description, the
// component options (none: the toolkit's defaults) and the global values derived from them.

#include "theme/data/contrast_role.h"
#include "theme/data/flex_color_scheme.h"
#include "theme/data/theme_data.h"

#include <optional>

namespace quillary {

struct ComponentContext
{
    const FlexColorScheme &desc;
    const FlexSubThemesData *sub; // null: no component themes
    const ThemeData &theme; // the top-level values are already set
    bool m3;
    bool light;
    TargetPlatform platform;
    std::optional<double> globalRadius;

    const ThemeColorScheme &scheme() const { return theme.colorScheme; }
    ThemeColor c(SchemeColor role) const { return theme.colorScheme.color(role); }
    // The colour of a set role, else of the fallback role.
    ThemeColor role(const std::optional<SchemeColor> &r, SchemeColor fallback) const
    {
        return c(r.value_or(fallback));
    }
    // The contrast colour of a set role, else the fallback colour.
    ThemeColor onRole(const std::optional<SchemeColor> &r, ThemeColor fallback) const
    {
        return r ? c(contrastRole(*r)) : fallback;
    }
    // A component option when component themes are built, else nothing.
    template<class T> std::optional<T> opt(std::optional<T> FlexSubThemesData::*member) const
    {
        return sub ? sub->*member : std::nullopt;
    }
    // A component radius: the option, else the global radius, else the component default.
    double radius(std::optional<double> FlexSubThemesData::*member, double fallback) const
    {
        if (const auto v = opt(member))
            return *v;
        return sub && globalRadius ? *globalRadius : fallback;
    }
    // As radius(), with a stadium as the component default.
    CornerRadius cornerRadius(std::optional<double> FlexSubThemesData::*member) const
    {
        if (const auto v = opt(member))
            return CornerRadius::circular(*v);
        if (sub && globalRadius)
            return CornerRadius::circular(*globalRadius);
        return CornerRadius::fullyRounded();
    }
    double thin() const { return sub && sub->thinBorderWidth ? *sub->thinBorderWidth : 1.0; }
    std::optional<double> thick() const { return sub ? sub->thickBorderWidth : std::nullopt; }
    // The surface tint of elevated components (none when it is removed, or in Material 2).
    ThemeColor surfaceTint() const
    {
        return m3 && !theme.removeElevationTint ? c(SchemeColor::surfaceTint) : ThemeColor(0u);
    }
    // The shadow of components that Material 3 draws without one.
    ThemeColor m3Shadow() const
    {
        return !m3 || theme.elevationShadowsBack ? c(SchemeColor::shadow) : ThemeColor(0u);
    }
};

ThemeColor withOpacity(ThemeColor color, double opacity);

// The component groups, each filling its themes in `theme`.
void buildInputThemes(ThemeData &theme, const ComponentContext &ctx);
void buildBarThemes(ThemeData &theme, const ComponentContext &ctx);
void buildNavigationThemes(ThemeData &theme, const ComponentContext &ctx);
void buildButtonThemes(ThemeData &theme, const ComponentContext &ctx);
void buildSelectionThemes(ThemeData &theme, const ComponentContext &ctx);
void buildSurfaceThemes(ThemeData &theme, const ComponentContext &ctx);

} // namespace quillary
