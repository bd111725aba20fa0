#pragma once

// Surface blending: how strongly the tint colour is blended into each kind of surface for a blend
// mode and level, and the unblended surface greys it is blended into.

#include "theme/adapters/setting_enums.h"
#include "theme/engine/argb.h"
#include "theme/engine/color_scheme.h"

namespace quillary {

// Blend percentages (0..100) of the tint in each surface kind.
struct SurfaceBlend
{
    double surface = 0.0; // surface, surfaceDim, surfaceBright
    double containers = 0.0; // the five surface containers
    double scaffold = 0.0;
    double dialog = 0.0; // of tertiaryContainer into dialogs, in the two dialog modes
    bool dialogUsesTertiary = false;
};

// `plainScaffold`: white scaffold (light) or true black (dark), which halves the surface blends.
SurfaceBlend surfaceBlend(FlexSurfaceMode mode, int level, bool plainScaffold);

struct SurfaceGreys
{
    engine::Argb surface;
    engine::Argb dim;
    engine::Argb bright;
    engine::Argb lowest;
    engine::Argb low;
    engine::Argb container;
    engine::Argb high;
    engine::Argb highest;
};

// The Material 3 surface tones as greys; true black darkens the dark ones.
SurfaceGreys surfaceGreys(engine::Brightness brightness, bool trueBlack);

// The grey a scaffold base choice starts from (lowestBase: white or black).
engine::Argb scaffoldBase(FlexScaffoldBaseColor base, const SurfaceGreys &greys,
                          engine::Brightness brightness);

} // namespace quillary
