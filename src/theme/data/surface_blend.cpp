/*
 * Computes how strongly the tint is blended into each kind of surface and supplies the grey bases
 * it is blended into. A mode picks fixed multipliers for surfaces, containers, scaffold and
 * dialog. Each multiplier scales a unit of 0.4 percent per level, and a plain scaffold halves the
 * surface blends. The greys are fixed lightness tones per brightness, and scaffoldBase picks one
 * of them or pure white or black.
 */
#include "theme/data/surface_blend.h"

#include <algorithm>

namespace quillary {

namespace {

// Each level step blends 0.4 percent; the multipliers are those the modes are named after.
constexpr double kPercentPerLevel = 0.4;

// Factors applied to the per-level unit for each surface kind.
struct Multipliers
{
    double surface;
    double containers;
    double scaffold;
    double dialog;
};

// Level and custom share the neutral multipliers. Only the two VariantDialog modes have a non-zero
// dialog factor.
Multipliers multipliersOf(FlexSurfaceMode mode)
{
    switch (mode) {
    case FlexSurfaceMode::level:
    case FlexSurfaceMode::custom:
        return {1.0, 1.0, 1.0, 0.0};
    case FlexSurfaceMode::highBackgroundLowScaffold:
        return {2.0, 2.0, 0.5, 0.0};
    case FlexSurfaceMode::highSurfaceLowScaffold:
        return {1.5, 1.5, 0.5, 0.0};
    case FlexSurfaceMode::highScaffoldLowSurface:
        return {0.5, 1.0, 3.0, 0.0};
    case FlexSurfaceMode::highScaffoldLevelSurface:
        return {1.0, 1.0, 3.0, 0.0};
    case FlexSurfaceMode::levelSurfacesLowScaffold:
        return {1.0, 1.0, 0.5, 0.0};
    case FlexSurfaceMode::highScaffoldLowSurfaces:
        return {0.5, 0.5, 3.0, 0.0};
    case FlexSurfaceMode::levelSurfacesLowScaffoldVariantDialog:
        return {1.0, 1.0, 0.5, 1.0};
    case FlexSurfaceMode::highScaffoldLowSurfacesVariantDialog:
        return {0.5, 0.5, 3.0, 0.5};
    }
    // Reached only for a value outside the enum; it uses the neutral multipliers.
    return {1.0, 1.0, 1.0, 0.0};
}

} // namespace

// Negative levels count as 0, and there is no upper clamp. Example:
// highScaffoldLowSurfacesVariantDialog at level 10 without a plain scaffold gives a unit of 4, so
// surface 2, containers 2, scaffold 12 and dialog 4 (4 × 0.5 × 2). With plainScaffold, surface and
// containers become 1, while scaffold and dialog stay as they are.
SurfaceBlend surfaceBlend(FlexSurfaceMode mode, int level, bool plainScaffold)
{
    const Multipliers m = multipliersOf(mode);
    const double unit = std::max(0, level) * kPercentPerLevel;
    const double plain = plainScaffold ? 0.5 : 1.0;
    SurfaceBlend b;
    b.surface = unit * m.surface * plain;
    b.containers = unit * m.containers * plain;
    b.scaffold = unit * m.scaffold;
    // The flag depends only on the mode, so it is set even at level 0, where the dialog blend is
    // 0.
    b.dialogUsesTertiary = m.dialog > 0.0;
    b.dialog = unit * m.dialog * 2.0;
    return b;
}

// The values follow the field order: surface, dim, bright, lowest, low, container, high, highest.
// With trueBlack, every dark tone is lower, e.g. surface falls from 6 to 3.
SurfaceGreys surfaceGreys(engine::Brightness brightness, bool trueBlack)
{
    using engine::argbFromLstar;
    if (brightness == engine::Brightness::light) {
        return {argbFromLstar(98), argbFromLstar(87), argbFromLstar(98), argbFromLstar(100),
                argbFromLstar(96), argbFromLstar(94), argbFromLstar(92), argbFromLstar(90)};
    }
    if (trueBlack) {
        return {argbFromLstar(3), argbFromLstar(3), argbFromLstar(20), argbFromLstar(0),
                argbFromLstar(6), argbFromLstar(8), argbFromLstar(12), argbFromLstar(17)};
    }
    return {argbFromLstar(6),  argbFromLstar(6),  argbFromLstar(24), argbFromLstar(4),
            argbFromLstar(10), argbFromLstar(12), argbFromLstar(17), argbFromLstar(22)};
}

// lowestBase ignores the greys and returns pure white or pure black; every other choice returns
// the matching grey.
engine::Argb scaffoldBase(FlexScaffoldBaseColor base, const SurfaceGreys &greys,
                          engine::Brightness brightness)
{
    switch (base) {
    case FlexScaffoldBaseColor::lowestBase:
        return brightness == engine::Brightness::light ? engine::kWhite : engine::kBlack;
    case FlexScaffoldBaseColor::surface:
        return greys.surface;
    case FlexScaffoldBaseColor::surfaceDim:
        return greys.dim;
    case FlexScaffoldBaseColor::surfaceBright:
        return greys.bright;
    case FlexScaffoldBaseColor::surfaceContainerLowest:
        return greys.lowest;
    case FlexScaffoldBaseColor::surfaceContainerLow:
        return greys.low;
    case FlexScaffoldBaseColor::surfaceContainer:
        return greys.container;
    case FlexScaffoldBaseColor::surfaceContainerHigh:
        return greys.high;
    case FlexScaffoldBaseColor::surfaceContainerHighest:
        return greys.highest;
    }
    // Reached only for a value outside the enum.
    return greys.lowest;
}

} // namespace quillary
