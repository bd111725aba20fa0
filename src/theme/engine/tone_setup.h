#pragma once

// Fixed tone setups: seeded schemes whose roles take set tones of palettes made from one to six
// key colours, without the contrast solving of the dynamic algorithm. They serve the scheme
// variants after the nine dynamic ones (material ... chroma) and the fixed-colour styles.
//
// Usage (what the theme builders call):
//     ToneSetup setup = toneSetup(SchemeVariant::vivid, Brightness::light);
//     setup = withModifiers(setup, {.monochromeSurfaces = true});
//     ColorScheme light = seededScheme({.primary = key}, setup);
//
// A ToneSetup is one brightness: a tone per colour role plus the chroma rules of the palettes.

#include "theme/engine/color_scheme.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/engine/scheme_variant.h"

#include <array>
#include <optional>

namespace quillary::engine {

// How a palette's chroma is chosen.
struct PaletteChroma
{
    // With a key colour of its own: the key's chroma, at least `minChroma`; a `fixedChroma` of 0
    // or more replaces it.
    double minChroma = 0.0;
    double fixedChroma = -1.0;
    // Without a key colour (made from the primary key's hue): this chroma, or when negative the
    // primary key's chroma times -derivedChroma.
    double derivedChroma = 16.0;

    friend bool operator==(const PaletteChroma &, const PaletteChroma &) = default;
};

struct ToneSetup
{
    Brightness brightness = Brightness::light;
    // Tone of each role, indexed by SchemeColor up to surfaceTint.
    std::array<double, 46> tones {};
    double surfaceVariantTone = 90.0;
    PaletteChroma primary {48.0, -1.0, 0.0};
    PaletteChroma secondary {0.0, -1.0, 16.0};
    PaletteChroma tertiary {0.0, -1.0, 24.0};
    PaletteChroma neutral {0.0, 4.0, 4.0};
    PaletteChroma neutralVariant {0.0, 8.0, 8.0};
    // Hue of a derived tertiary palette relative to the primary key.
    double tertiaryHueRotation = 60.0;

    double tone(SchemeColor role) const { return tones[std::size_t(role)]; }
    void setTone(SchemeColor role, double tone) { tones[std::size_t(role)] = tone; }

    friend bool operator==(const ToneSetup &, const ToneSetup &) = default;
};

// The tone setup of a fixed-tone variant; a dynamic variant gives the material setup.
ToneSetup toneSetup(SchemeVariant variant, Brightness brightness);

struct ToneModifiers
{
    bool higherContrastFixed = false; // fixed colours further apart from their on-colours
    bool monochromeSurfaces = false; // neutral palettes without chroma
    bool onMainsUseBlackWhite = false; // on-colours of main and fixed roles: black or white
    bool onSurfacesUseBlackWhite = false; // on-colours of surfaces: black or white
    bool surfacesUseBlackWhite = false; // surface and background: white (light) or black (dark)
};

// Applies the modifiers in the order of ToneModifiers' members.
ToneSetup withModifiers(ToneSetup setup, const ToneModifiers &modifiers);

struct SeedKeys
{
    Argb primary = 0xFF6750A4u;
    std::optional<Argb> secondary {};
    std::optional<Argb> tertiary {};
    std::optional<Argb> error {};
    std::optional<Argb> neutral {};
    std::optional<Argb> neutralVariant {};
};

SchemePalettes seededPalettes(const SeedKeys &keys, const ToneSetup &setup);
ColorScheme seededScheme(const SeedKeys &keys, const ToneSetup &setup);

// Fixed colours (primaryFixed, primaryFixedDim, onPrimaryFixed, onPrimaryFixedVariant and the
// same for secondary and tertiary), in their stored order.
enum class FixedColorStyle { computed, seeded, seededHighContrast };

struct FixedTones
{
    double fixed = 90.0;
    double fixedDim = 80.0;
    double onFixed = 10.0;
    double onFixedVariant = 30.0;
};

FixedTones fixedTones(FixedColorStyle style);

// Sets the fixed roles of a scheme: `seeded` styles from the palettes, `computed` from the
// scheme's own primary, secondary and tertiary colours (their hue and chroma at the tones).
void applyFixedColors(ColorScheme &scheme, FixedColorStyle style, const SchemePalettes &palettes);

} // namespace quillary::engine
