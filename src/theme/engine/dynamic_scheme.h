#pragma once

// The Material 3 dynamic colour algorithm: from a source (seed) colour, a variant and a contrast
// level to complete light and dark colour schemes.
//
// Usage (what the theme builders call):
//     DynamicSchemeOptions options{.sourceColor = seed, .variant = SchemeVariant::tonalSpot,
//                                  .contrastLevel = 0.0};
//     const SchemePair pair = dynamicSchemes(options);   // palettes built once for both
//     pair.light.primary, pair.dark.surfaceContainerHigh, pair.light.color(SchemeColor::outline)
//
// How it works: each variant turns the source into six tonal palettes (primary, secondary,
// tertiary, neutral, neutral variant, error). Each colour role picks a palette and a tone for the
// brightness; the tone is then moved, where needed, so that the role reaches its contrast
// requirement against the role it is drawn on (ContrastCurve, chosen by the contrast level), and
// pairs such as primary / primaryContainer keep a tone distance. Optional key colours replace the
// source for one palette (the variant's chroma rule is kept, the key's hue is used).

#include "theme/engine/color_scheme.h"
#include "theme/engine/scheme_variant.h"
#include "theme/engine/tonal_palette.h"

#include <optional>

namespace quillary::engine {

struct DynamicSchemeOptions
{
    Argb sourceColor = 0xFF6750A4u;
    // One of the nine dynamic variants; fixed tone setups are built with tone_setup.h.
    SchemeVariant variant = SchemeVariant::tonalSpot;
    // -1 (reduced) .. 0 (standard) .. 0.5 (medium) .. 1 (high).
    double contrastLevel = 0.0;
    // The later Material 3 on-container colours in light schemes: text on the four containers at
    // tone 30 instead of 10 (monochrome's error text stays at 10). Dark schemes keep tone 90
    // either way, and the contrast these roles ask for (3 / 4.5 / 7 / 11 by level) is the same
    // with and without the option.
    bool expressiveOnContainer = false;
    std::optional<Argb> secondaryKey {};
    std::optional<Argb> tertiaryKey {};
    std::optional<Argb> errorKey {};
    std::optional<Argb> neutralKey {};
    std::optional<Argb> neutralVariantKey {};

    friend bool operator==(const DynamicSchemeOptions &, const DynamicSchemeOptions &) = default;
};

struct SchemePalettes
{
    TonalPalette primary;
    TonalPalette secondary;
    TonalPalette tertiary;
    TonalPalette neutral;
    TonalPalette neutralVariant;
    TonalPalette error;
};

struct SchemePair
{
    ColorScheme light;
    ColorScheme dark;
};

SchemePalettes dynamicPalettes(const DynamicSchemeOptions &options);
ColorScheme dynamicScheme(const DynamicSchemeOptions &options, const SchemePalettes &palettes,
                          Brightness brightness);
ColorScheme dynamicScheme(const DynamicSchemeOptions &options, Brightness brightness);
SchemePair dynamicSchemes(const DynamicSchemeOptions &options);

} // namespace quillary::engine
