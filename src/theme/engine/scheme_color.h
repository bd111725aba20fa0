#pragma once

// The colour roles a setting can name, in their stored order (position = stored value).

#include <array>
#include <optional>
#include <string_view>

namespace quillary::engine {

enum class SchemeColor {
    primary,
    onPrimary,
    primaryContainer,
    onPrimaryContainer,
    primaryFixed,
    primaryFixedDim,
    onPrimaryFixed,
    onPrimaryFixedVariant,
    secondary,
    onSecondary,
    secondaryContainer,
    onSecondaryContainer,
    secondaryFixed,
    secondaryFixedDim,
    onSecondaryFixed,
    onSecondaryFixedVariant,
    tertiary,
    onTertiary,
    tertiaryContainer,
    onTertiaryContainer,
    tertiaryFixed,
    tertiaryFixedDim,
    onTertiaryFixed,
    onTertiaryFixedVariant,
    error,
    onError,
    errorContainer,
    onErrorContainer,
    surface,
    onSurface,
    surfaceDim,
    surfaceBright,
    surfaceContainerLowest,
    surfaceContainerLow,
    surfaceContainer,
    surfaceContainerHigh,
    surfaceContainerHighest,
    onSurfaceVariant,
    outline,
    outlineVariant,
    shadow,
    scrim,
    inverseSurface,
    onInverseSurface,
    inversePrimary,
    surfaceTint,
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
