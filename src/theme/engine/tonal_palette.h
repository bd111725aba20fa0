#pragma once

// A tonal palette: one HCT hue and chroma, looked up at any tone 0..100 (the chroma is clamped
// to what sRGB can show at each tone, so every tone of a palette is a valid colour).

#include "theme/engine/argb.h"
#include "theme/engine/hct.h"

#include <array>

namespace quillary::engine {

class TonalPalette
{
public:
    // The tones Material 3 documents for a palette.
    static constexpr std::array<int, 13> kStandardTones
        = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 100};

    TonalPalette() = default;
    // The palette of the colour's hue and chroma; the colour is its key colour.
    static TonalPalette fromArgb(Argb argb);
    static TonalPalette fromHct(const Hct &hct);
    static TonalPalette fromHueAndChroma(double hue, double chroma);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }

    Argb tone(double tone) const;
    Hct hct(double tone) const { return Hct::fromArgb(this->tone(tone)); }

    // The colour that best represents the palette, at a whole tone: the palette's chroma at the
    // whole tone nearest 50 where the hue reaches it, or at the tone where the hue is most
    // chromatic when none does. A palette made from a colour has that colour as its key.
    Hct keyColor() const;

    friend bool operator==(const TonalPalette &a, const TonalPalette &b)
    {
        return a.m_hue == b.m_hue && a.m_chroma == b.m_chroma;
    }

private:
    TonalPalette(double hue, double chroma, bool hasKey, Argb key)
        : m_hue(hue)
        , m_chroma(chroma)
        , m_hasKey(hasKey)
        , m_key(key)
    { }

    double m_hue = 0.0;
    double m_chroma = 0.0;
    bool m_hasKey = false;
    Argb m_key = kBlack;
};

} // namespace quillary::engine
