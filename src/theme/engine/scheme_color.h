#pragma once

// The colour roles a setting can name, in their stored order (position = stored value).

#include <array>
#include <optional>
#include <string_view>

namespace quillary::engine {

// clang-format off
// The 46 colour roles of a scheme, in stored order (position = stored value).
#define QUILLARY_ENGINE_SCHEME_ROLES(X) \
    X(primary) X(onPrimary) X(primaryContainer) X(onPrimaryContainer) X(primaryFixed) \
    X(primaryFixedDim) X(onPrimaryFixed) X(onPrimaryFixedVariant) X(secondary) X(onSecondary) \
    X(secondaryContainer) X(onSecondaryContainer) X(secondaryFixed) X(secondaryFixedDim) \
    X(onSecondaryFixed) X(onSecondaryFixedVariant) X(tertiary) X(onTertiary) \
    X(tertiaryContainer) X(onTertiaryContainer) X(tertiaryFixed) X(tertiaryFixedDim) \
    X(onTertiaryFixed) X(onTertiaryFixedVariant) X(error) X(onError) X(errorContainer) \
    X(onErrorContainer) X(surface) X(onSurface) X(surfaceDim) X(surfaceBright) \
    X(surfaceContainerLowest) X(surfaceContainerLow) X(surfaceContainer) X(surfaceContainerHigh) \
    X(surfaceContainerHighest) X(onSurfaceVariant) X(outline) X(outlineVariant) X(shadow) \
    X(scrim) X(inverseSurface) X(onInverseSurface) X(inversePrimary) X(surfaceTint)
// clang-format on

// The scheme roles, then three constant colours.
enum class SchemeColor {
#define QUILLARY_ENGINE_ROLE_ENUM(name) name,
    QUILLARY_ENGINE_SCHEME_ROLES(QUILLARY_ENGINE_ROLE_ENUM)
#undef QUILLARY_ENGINE_ROLE_ENUM
    black,
    white,
    transparent,
};

inline constexpr int kSchemeColorCount = 49;

std::string_view schemeColorName(SchemeColor role);
std::optional<SchemeColor> schemeColorFromName(std::string_view name);
// The role at a stored position; empty outside 0..48.
std::optional<SchemeColor> schemeColorAt(int position);

} // namespace quillary::engine
