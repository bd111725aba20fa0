#pragma once

// Quillary's colour engine: Material 3 colour science in standard C++ (no Qt). Include this
// header, or the single headers below, as "theme/engine/<name>.h"; link quillary_theme_engine.
// Everything lives in namespace quillary::engine; colours are 32-bit ARGB (`Argb`).
//
//   argb.h               channels, sRGB <-> linear / XYZ, L* <-> Y, hue helpers
//   cam16.h              CAM16 and CAM16-UCS under the standard viewing conditions
//   hct.h, hct_solver.h  HCT (CAM16 hue and chroma, L* tone); solveHct clamps chroma to sRGB
//   tonal_palette.h      one hue and chroma at any tone 0..100, key colour
//   contrast.h           WCAG ratios between tones, ContrastCurve by contrast level (-1..1)
//   scheme_color.h       SchemeColor: the 49 colour roles in stored order, names
//   color_scheme.h       ColorScheme: every role of one brightness; color(SchemeColor)
//   scheme_variant.h     SchemeVariant: the 21 variants, isDynamic()
//   dynamic_scheme.h     dynamicSchemes(options) -> light + dark by the dynamic colour algorithm
//                        (nine variants, contrast level, optional key colours)
//   tone_setup.h         toneSetup(variant, brightness) for the 12 fixed-tone variants,
//                        withModifiers(), seededScheme(keys, setup), FixedColorStyle
//   scheme_colors.h      SchemeColors (explicit colour set), toDark(light, level, swap)
//   predefined_schemes.h FlexScheme (68 stored positions), predefinedScheme(), default custom
//   harmonize.h          Material 3 harmonisation (half the hue difference, at most 15 degrees)
//   blend.h              alphaBlend, blendPercent (surface blends), lerpArgb, withOpacity,
//                        shiftTone
//   temperature.h, dislike.h  colour temperature and disliked colours (fidelity and content)
//
// Typical use by the theme builders:
//   - a seeded scheme with a dynamic variant:
//       const SchemePair pair = dynamicSchemes({.sourceColor = key, .variant = v,
//                                               .contrastLevel = level});
//   - a seeded scheme with a fixed tone setup:
//       seededScheme(keys, withModifiers(toneSetup(v, Brightness::dark), modifiers));
//   - a predefined scheme: predefinedScheme(FlexScheme::materialBaseline).light, and
//     toDark(light, level, swap) for a dark set computed from a light one;
//   - theme extensions: harmonize(colour, source); surfaces: blendPercent(surface, tint, level).
//
// Cost: both schemes of a seed take about 0.05 ms to build cold (tonal spot; 0.5-0.8 ms cold for
// fidelity and content, which search the hue circle by temperature) and a few microseconds
// when the same palettes come back, thanks to a per-thread cache of solved colours.

#include "theme/engine/argb.h"
#include "theme/engine/blend.h"
#include "theme/engine/cam16.h"
#include "theme/engine/color_scheme.h"
#include "theme/engine/contrast.h"
#include "theme/engine/dislike.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/engine/harmonize.h"
#include "theme/engine/hct.h"
#include "theme/engine/hct_solver.h"
#include "theme/engine/predefined_schemes.h"
#include "theme/engine/scheme_color.h"
#include "theme/engine/scheme_colors.h"
#include "theme/engine/scheme_variant.h"
#include "theme/engine/temperature.h"
#include "theme/engine/tonal_palette.h"
#include "theme/engine/tone_setup.h"
#include "theme/engine/viewing_conditions.h"
