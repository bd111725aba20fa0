#pragma once

// Colour temperature (warm / cool) after Ou, Luo, Woodcock and Wright (2004): in CIE LCh(ab),
// temperature = -0.5 + 0.02 * C^1.07 * cos(h - 50 degrees). Used to find a colour's complement
// and its analogous colours "by temperature" rather than by hue angle.

#include "theme/engine/hct.h"

#include <array>

namespace quillary::engine {

double rawTemperature(Argb color);

// The input's chroma and tone at every whole hue, with their temperatures. The coldest and the
// warmest colour are sought among these colours and the input itself: a colour at the gamut's
// edge (pure red, pure yellow) can be warmer than any whole hue reaches at its chroma, and is
// then the warmest (relative temperature 1).
class TemperatureCache
{
public:
    explicit TemperatureCache(const Hct &input);

    // The colour of the input's chroma and tone whose relative temperature mirrors the input's,
    // on the other side of the hue circle.
    Hct complement() const;
    // The colour one temperature step of `divisions` further round the hue circle (increasing
    // hue) from the input.
    Hct analogousStep(int divisions) const;
    // 0 for the coldest colour of the input's chroma and tone, 1 for the warmest.
    double relativeTemperature(const Hct &color) const;

private:
    double relative(double temperature) const;

    Hct m_input;
    std::array<Argb, 360> m_byHue {};
    std::array<double, 360> m_temps {};
    double m_coldestTemp = 0.0;
    double m_warmestTemp = 0.0;
    // Measured hues (degrees) of the coldest and the warmest colour.
    double m_coldestHue = 0.0;
    double m_warmestHue = 0.0;
};

} // namespace quillary::engine
