/*
 * Derives a dark colour set from a light one by whitening each explicit colour, optionally
 * swapping each main colour with its container first.
 */
#include "theme/engine/scheme_colors.h"

#include "theme/engine/blend.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace quillary::engine {

SchemeColors toDark(const SchemeColors &light, int level, bool swapMainAndContainer)
{
    // Level outside 0..100 is clamped, so 150 acts as 100.
    const double percent = std::clamp(level, 0, 100);
    auto whiten = [&](Argb c) {
        // White is given the colour's own alpha, so the blend target keeps its transparency.
        return blendPercent(c, withAlpha(kWhite, alphaOf(c)), percent);
    };
    auto pair = [&](Argb main, Argb container) {
        if (swapMainAndContainer)
            std::swap(main, container);
        return std::pair {whiten(main), whiten(container)};
    };
    // Copying first keeps references, the swap flag and unset colours from the light set.
    SchemeColors dark = light;
    std::tie(dark.primary, dark.primaryContainer) = pair(light.primary, light.primaryContainer);
    std::tie(dark.secondary, dark.secondaryContainer)
        = pair(light.secondary, light.secondaryContainer);
    std::tie(dark.tertiary, dark.tertiaryContainer) = pair(light.tertiary, light.tertiaryContainer);
    if (light.appBarColor)
        dark.appBarColor = whiten(*light.appBarColor);
    if (light.error && light.errorContainer) {
        const auto [error, container] = pair(*light.error, *light.errorContainer);
        dark.error = error;
        dark.errorContainer = container;
    } else if (light.error) {
        dark.error = whiten(*light.error);
    }
    return dark;
}

} // namespace quillary::engine
