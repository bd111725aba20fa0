/*
 * Derives values the settings screen shows from the controller and the resolved theme. The radius
 * depends on whether the global adaptive response applies on the effective platform. Tile paddings
 * exist only when tiles are split into two columns.
 */
#include "theme/data/theme_values.h"

#include "theme/data/adaptive_response.h"
#include "theme/data/platform_info.h"
#include "theme/data/theme_data.h"
#include "theme/theme_controller.h"

namespace quillary {

std::optional<double> ThemeValues::effectiveRadius(const ThemeController &c)
{
    // An unset adaptive response is treated as off.
    const AdaptiveResponse response = c.adaptiveResponseRadius().value_or(AdaptiveResponse::off);
    const bool adaptive = setting(response, c.fakeIsWeb()).appliesTo(effectivePlatform(c));
    return adaptive ? c.defaultRadiusAdaptive() : c.defaultRadius();
}

std::optional<EdgePadding> ThemeValues::tilePaddingStart(const ThemeData &theme, bool split)
{
    if (!split)
        return std::nullopt;
    const ListTileThemeData &tile = theme.listTileTheme;
    if (!tile.contentPaddingIsThemed)
        return EdgePadding {16.0, 0.0, 8.0, 0.0};
    EdgePadding p = tile.contentPadding;
    // A themed padding keeps its start and top but halves its end and bottom: end 24 and bottom 8
    // become 12 and 4.
    p.end /= 2.0;
    p.bottom /= 2.0;
    return p;
}

std::optional<EdgePadding> ThemeValues::tilePaddingEnd(const ThemeData &theme, bool split)
{
    if (!split)
        return std::nullopt;
    const ListTileThemeData &tile = theme.listTileTheme;
    if (!tile.contentPaddingIsThemed)
        return EdgePadding {8.0, 0.0, theme.useMaterial3 ? 24.0 : 16.0, 0.0};
    EdgePadding p = tile.contentPadding;
    // Here only the start is halved; end, top and bottom stay as themed.
    p.start /= 2.0;
    return p;
}

} // namespace quillary
