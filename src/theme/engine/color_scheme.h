#pragma once

// A complete Material 3 colour scheme for one brightness: every colour role as ARGB.

#include "theme/engine/argb.h"
#include "theme/engine/scheme_color.h"

namespace quillary::engine {

enum class Brightness { light, dark };

struct ColorScheme
{
    Brightness brightness = Brightness::light;

#define QUILLARY_ENGINE_ROLE_MEMBER(name) Argb name = kBlack;
    QUILLARY_ENGINE_SCHEME_ROLES(QUILLARY_ENGINE_ROLE_MEMBER)
#undef QUILLARY_ENGINE_ROLE_MEMBER
    // Earlier Material 3 role names, still read by some components.
    Argb surfaceVariant = kBlack;
    Argb background = kBlack;
    Argb onBackground = kBlack;

    bool isDark() const
    {
        return brightness == Brightness::dark;
    }

    // The colour of a role; black, white and transparent are constants.
    Argb color(SchemeColor role) const;
    // Sets a role's colour; the three constant roles are left alone.
    void setColor(SchemeColor role, Argb argb);

    friend bool operator==(const ColorScheme &, const ColorScheme &) = default;
};

} // namespace quillary::engine
