#include "theme/engine/color_scheme.h"

#include <array>

namespace quillary::engine {

namespace {

using Member = Argb ColorScheme::*;

// Members in SchemeColor order, up to surfaceTint.
constexpr std::array<Member, 46> kMembers = {
    &ColorScheme::primary,
    &ColorScheme::onPrimary,
    &ColorScheme::primaryContainer,
    &ColorScheme::onPrimaryContainer,
    &ColorScheme::primaryFixed,
    &ColorScheme::primaryFixedDim,
    &ColorScheme::onPrimaryFixed,
    &ColorScheme::onPrimaryFixedVariant,
    &ColorScheme::secondary,
    &ColorScheme::onSecondary,
    &ColorScheme::secondaryContainer,
    &ColorScheme::onSecondaryContainer,
    &ColorScheme::secondaryFixed,
    &ColorScheme::secondaryFixedDim,
    &ColorScheme::onSecondaryFixed,
    &ColorScheme::onSecondaryFixedVariant,
    &ColorScheme::tertiary,
    &ColorScheme::onTertiary,
    &ColorScheme::tertiaryContainer,
    &ColorScheme::onTertiaryContainer,
    &ColorScheme::tertiaryFixed,
    &ColorScheme::tertiaryFixedDim,
    &ColorScheme::onTertiaryFixed,
    &ColorScheme::onTertiaryFixedVariant,
    &ColorScheme::error,
    &ColorScheme::onError,
    &ColorScheme::errorContainer,
    &ColorScheme::onErrorContainer,
    &ColorScheme::surface,
    &ColorScheme::onSurface,
    &ColorScheme::surfaceDim,
    &ColorScheme::surfaceBright,
    &ColorScheme::surfaceContainerLowest,
    &ColorScheme::surfaceContainerLow,
    &ColorScheme::surfaceContainer,
    &ColorScheme::surfaceContainerHigh,
    &ColorScheme::surfaceContainerHighest,
    &ColorScheme::onSurfaceVariant,
    &ColorScheme::outline,
    &ColorScheme::outlineVariant,
    &ColorScheme::shadow,
    &ColorScheme::scrim,
    &ColorScheme::inverseSurface,
    &ColorScheme::onInverseSurface,
    &ColorScheme::inversePrimary,
    &ColorScheme::surfaceTint,
};

static_assert(int(SchemeColor::surfaceTint) + 1 == int(kMembers.size()));

} // namespace

Argb ColorScheme::color(SchemeColor role) const
{
    switch (role) {
    case SchemeColor::black:
        return kBlack;
    case SchemeColor::white:
        return kWhite;
    case SchemeColor::transparent:
        return kTransparent;
    default:
        return this->*kMembers[std::size_t(role)];
    }
}

void ColorScheme::setColor(SchemeColor role, Argb argb)
{
    if (std::size_t(role) < kMembers.size())
        this->*kMembers[std::size_t(role)] = argb;
}

} // namespace quillary::engine
