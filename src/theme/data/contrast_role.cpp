/*
 * Maps a scheme colour role to the role meant for content drawn on it, so a builder can derive a
 * readable foreground from a chosen background, as the snack bar, tooltip, menu highlight and date
 * picker header builders do. Most roles pair both ways, some map one way only, and any role not
 * listed falls back to onSurface.
 */
#include "theme/data/contrast_role.h"

namespace quillary {

SchemeColor contrastRole(SchemeColor role)
{
    using S = SchemeColor;
    // Fixed and fixed-dim roles pair separately: primaryFixedDim goes to onPrimaryFixedVariant and
    // back to primaryFixedDim, never to primaryFixed.
    switch (role) {
    case S::primary:
    case S::surfaceTint:
        return S::onPrimary;
    case S::onPrimary:
        return S::primary;
    case S::primaryContainer:
        return S::onPrimaryContainer;
    case S::onPrimaryContainer:
        return S::primaryContainer;
    case S::primaryFixed:
        return S::onPrimaryFixed;
    case S::onPrimaryFixed:
        return S::primaryFixed;
    case S::primaryFixedDim:
        return S::onPrimaryFixedVariant;
    case S::onPrimaryFixedVariant:
        return S::primaryFixedDim;
    case S::secondary:
        return S::onSecondary;
    case S::onSecondary:
        return S::secondary;
    case S::secondaryContainer:
        return S::onSecondaryContainer;
    case S::onSecondaryContainer:
        return S::secondaryContainer;
    case S::secondaryFixed:
        return S::onSecondaryFixed;
    case S::onSecondaryFixed:
        return S::secondaryFixed;
    case S::secondaryFixedDim:
        return S::onSecondaryFixedVariant;
    case S::onSecondaryFixedVariant:
        return S::secondaryFixedDim;
    case S::tertiary:
        return S::onTertiary;
    case S::onTertiary:
        return S::tertiary;
    case S::tertiaryContainer:
        return S::onTertiaryContainer;
    case S::onTertiaryContainer:
        return S::tertiaryContainer;
    case S::tertiaryFixed:
        return S::onTertiaryFixed;
    case S::onTertiaryFixed:
        return S::tertiaryFixed;
    case S::tertiaryFixedDim:
        return S::onTertiaryFixedVariant;
    case S::onTertiaryFixedVariant:
        return S::tertiaryFixedDim;
    case S::error:
        return S::onError;
    case S::onError:
        return S::error;
    case S::errorContainer:
        return S::onErrorContainer;
    case S::onErrorContainer:
        return S::errorContainer;
    // One-way mappings: onSurface and outline both give surface, but surface itself is unlisted
    // and gives onSurface through the default.
    case S::onSurface:
    case S::outline:
        return S::surface;
    case S::onSurfaceVariant:
        return S::surfaceContainerLowest;
    // Shadow and scrim map to outline, whose own contrast role is surface.
    case S::shadow:
    case S::scrim:
        return S::outline;
    case S::inverseSurface:
        return S::onInverseSurface;
    case S::onInverseSurface:
        return S::inverseSurface;
    case S::black:
        return S::white;
    case S::white:
        return S::black;
    // Every role without a case lands here, including surface, the surface containers and
    // transparent.
    default:
        return S::onSurface;
    }
}

} // namespace quillary
