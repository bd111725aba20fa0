#pragma once

// HCT: hue and chroma from CAM16, tone from CIE L*. A Hct always describes a real sRGB colour:
// made from hue/chroma/tone it holds the solved colour's own (re-measured) coordinates.

#include "theme/engine/argb.h"

namespace quillary::engine {

class Hct
{
public:
    Hct() = default;
    static Hct from(double hue, double chroma, double tone);
    static Hct fromArgb(Argb argb);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }
    double tone() const { return m_tone; }
    Argb argb() const { return m_argb; }

    Hct withHue(double hue) const { return from(hue, m_chroma, m_tone); }
    Hct withChroma(double chroma) const { return from(m_hue, chroma, m_tone); }
    Hct withTone(double tone) const { return from(m_hue, m_chroma, tone); }

    friend bool operator==(const Hct &a, const Hct &b) { return a.m_argb == b.m_argb; }

private:
    double m_hue = 0.0;
    double m_chroma = 0.0;
    double m_tone = 0.0;
    Argb m_argb = kBlack;
};

} // namespace quillary::engine
