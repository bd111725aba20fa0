/*
 * Builds Hct values from ARGB by measuring CAM16 hue and chroma and an L* tone from Y; coordinates
 * are first solved to an ARGB colour, then measured.
 */
#include "theme/engine/hct.h"

#include "theme/engine/cam16.h"
#include "theme/engine/hct_solver.h"

namespace quillary::engine {

Hct Hct::fromArgb(Argb argb)
{
    const auto xyz = xyzFromArgb(argb);
    const auto cam = Cam16::fromXyz(xyz);
    Hct hct;
    hct.m_hue = cam.hue;
    hct.m_chroma = cam.chroma;
    hct.m_tone = lstarFromY(xyz[1]);
    hct.m_argb = argb;
    return hct;
}

Hct Hct::from(double hue, double chroma, double tone)
{
    return fromArgb(solveHct(hue, chroma, tone));
}

} // namespace quillary::engine
