/*
 * Gives each scheme variant its name from a table kept in enum order.
 */
#include "theme/engine/scheme_variant.h"

#include <array>

namespace quillary::engine {

std::string_view schemeVariantName(SchemeVariant v)
{
    // Entries must follow the enum's order; the index below is not range-checked, so only declared
    // variants may be passed.
    static constexpr std::array<std::string_view, kSchemeVariantCount> kNames = {
        "tonalSpot",       "fidelity", "monochrome",      "neutral",       "vibrant",
        "expressive",      "content",  "rainbow",         "fruitSalad",    "material",
        "material3Legacy", "soft",     "vivid",           "vividSurfaces", "highContrast",
        "ultraContrast",   "jolly",    "vividBackground", "oneHue",        "candyPop",
        "chroma",
    };
    return kNames[std::size_t(v)];
}

} // namespace quillary::engine
