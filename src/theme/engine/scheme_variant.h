#pragma once

// The scheme variants (tone setups) a seeded scheme can follow, in their stored order. The first
// nine are computed by the Material 3 dynamic colour algorithm (dynamic_scheme.h); the others are
// fixed tone setups (tone_setup.h).

#include <string_view>

namespace quillary::engine {

enum class SchemeVariant {
    tonalSpot,
    fidelity,
    monochrome,
    neutral,
    vibrant,
    expressive,
    content,
    rainbow,
    fruitSalad,
    material,
    material3Legacy,
    soft,
    vivid,
    vividSurfaces,
    highContrast,
    ultraContrast,
    jolly,
    vividBackground,
    oneHue,
    candyPop,
    chroma,
};

inline constexpr int kSchemeVariantCount = 21;

// Whether the dynamic colour algorithm computes the variant (as opposed to a fixed tone setup).
constexpr bool isDynamic(SchemeVariant v)
{
    return int(v) <= int(SchemeVariant::fruitSalad);
}

std::string_view schemeVariantName(SchemeVariant v);

} // namespace quillary::engine
