#pragma once

// Colour sets of scheme descriptions: the few explicit colours (main colours, containers,
// references for seeding, app bar, error) from which a full colour scheme is made, and the
// light-to-dark conversion that derives a dark set from a light one.

#include "theme/engine/argb.h"

#include <optional>
#include <string_view>

namespace quillary::engine {

struct SchemeColors
{
    Argb primary = 0xFF6750A4u;
    Argb primaryContainer = 0xFFEADDFFu;
    Argb secondary = 0xFF625B71u;
    Argb secondaryContainer = 0xFFE8DEF8u;
    Argb tertiary = 0xFF7D5260u;
    Argb tertiaryContainer = 0xFFFFD8E4u;
    // Key colours to seed from instead of the main colours (for a dark set: the light ones).
    std::optional<Argb> primaryRef {};
    std::optional<Argb> secondaryRef {};
    std::optional<Argb> tertiaryRef {};
    std::optional<Argb> appBarColor {};
    std::optional<Argb> error {};
    std::optional<Argb> errorContainer {};
    // Material 3 wants the stronger colour as the main one: swap main and container.
    bool swapOnMaterial3 = false;

    friend bool operator==(const SchemeColors &, const SchemeColors &) = default;
};

// Material 3's default error colours (error palette tones 40 / 90 and 80 / 30).
inline constexpr Argb kDefaultErrorLight = 0xFFBA1A1Au;
inline constexpr Argb kDefaultErrorContainerLight = 0xFFFFDAD6u;
inline constexpr Argb kDefaultErrorDark = 0xFFFFB4ABu;
inline constexpr Argb kDefaultErrorContainerDark = 0xFF93000Au;

// A dark colour set from a light one: every colour moved toward white by `level` percent
// (0..100), main colours and containers exchanged when `swapMainAndContainer` (the light
// container, a light tone, becomes the dark main colour). References are kept as they are: the
// dark set still seeds from the light key colours. A missing error colour stays missing.
SchemeColors toDark(const SchemeColors &light, int level, bool swapMainAndContainer);

struct SchemeDescription
{
    std::string_view name;
    std::string_view description;
    SchemeColors light;
    SchemeColors dark;
};

} // namespace quillary::engine
