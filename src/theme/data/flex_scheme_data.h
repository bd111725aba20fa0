#pragma once

// A colour scheme entry of the application: a name, a description and the colour sets of both
// modes (the engine's SchemeColors), and the derivation of a colour set from a few colours.

#include "theme/engine/color_scheme.h"
#include "theme/engine/scheme_colors.h"

#include <QString>
#include <optional>

namespace quillary {

using engine::Argb;
using engine::SchemeColors;

struct FlexSchemeData
{
    QString name;
    QString description;
    SchemeColors light;
    SchemeColors dark;

    friend bool operator==(const FlexSchemeData &, const FlexSchemeData &) = default;
};

// The colours a set is derived from; what is not given is computed from what is.
struct SchemeColorsSeed
{
    Argb primary = engine::kBlack;
    std::optional<Argb> primaryContainer {};
    std::optional<Argb> secondary {};
    std::optional<Argb> secondaryContainer {};
    std::optional<Argb> tertiary {};
    std::optional<Argb> tertiaryContainer {};
    bool swapOnMaterial3 = false;
};

// A colour set from a seed: containers at HCT tone 90 (light) or 30 (dark) of their colour, a
// secondary of the primary's hue turned by -15 degrees at 60 % of its chroma, a tertiary turned by
// +60 degrees at 80 % of its chroma. No app bar or error colour (the defaults apply).
SchemeColors schemeColorsFrom(const SchemeColorsSeed &seed, engine::Brightness brightness);

// The set without its own error colours (the engine's defaults then apply).
SchemeColors withDefaultError(SchemeColors colors);

} // namespace quillary
