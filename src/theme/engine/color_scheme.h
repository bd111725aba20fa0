#pragma once

// A complete Material 3 colour scheme for one brightness: every colour role as ARGB.

#include "theme/engine/argb.h"
#include "theme/engine/scheme_color.h"

namespace quillary::engine {

enum class Brightness { light, dark };

struct ColorScheme
{
    Brightness brightness = Brightness::light;

    Argb primary = kBlack;
    Argb onPrimary = kBlack;
    Argb primaryContainer = kBlack;
    Argb onPrimaryContainer = kBlack;
    Argb primaryFixed = kBlack;
    Argb primaryFixedDim = kBlack;
    Argb onPrimaryFixed = kBlack;
    Argb onPrimaryFixedVariant = kBlack;
    Argb secondary = kBlack;
    Argb onSecondary = kBlack;
    Argb secondaryContainer = kBlack;
    Argb onSecondaryContainer = kBlack;
    Argb secondaryFixed = kBlack;
    Argb secondaryFixedDim = kBlack;
    Argb onSecondaryFixed = kBlack;
    Argb onSecondaryFixedVariant = kBlack;
    Argb tertiary = kBlack;
    Argb onTertiary = kBlack;
    Argb tertiaryContainer = kBlack;
    Argb onTertiaryContainer = kBlack;
    Argb tertiaryFixed = kBlack;
    Argb tertiaryFixedDim = kBlack;
    Argb onTertiaryFixed = kBlack;
    Argb onTertiaryFixedVariant = kBlack;
    Argb error = kBlack;
    Argb onError = kBlack;
    Argb errorContainer = kBlack;
    Argb onErrorContainer = kBlack;
    Argb surface = kBlack;
    Argb onSurface = kBlack;
    Argb surfaceDim = kBlack;
    Argb surfaceBright = kBlack;
    Argb surfaceContainerLowest = kBlack;
    Argb surfaceContainerLow = kBlack;
    Argb surfaceContainer = kBlack;
    Argb surfaceContainerHigh = kBlack;
    Argb surfaceContainerHighest = kBlack;
    Argb onSurfaceVariant = kBlack;
    Argb outline = kBlack;
    Argb outlineVariant = kBlack;
    Argb shadow = kBlack;
    Argb scrim = kBlack;
    Argb inverseSurface = kBlack;
    Argb onInverseSurface = kBlack;
    Argb inversePrimary = kBlack;
    Argb surfaceTint = kBlack;
    // Earlier Material 3 role names, still read by some components.
    Argb surfaceVariant = kBlack;
    Argb background = kBlack;
    Argb onBackground = kBlack;

    bool isDark() const { return brightness == Brightness::dark; }

    // The colour of a role; black, white and transparent are constants.
    Argb color(SchemeColor role) const;
    // Sets a role's colour; the three constant roles are left alone.
    void setColor(SchemeColor role, Argb argb);

    friend bool operator==(const ColorScheme &, const ColorScheme &) = default;
};

} // namespace quillary::engine
