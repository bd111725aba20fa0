#pragma once

// CAM16 viewing conditions: the environment in which a colour is seen. `standard()` is the one
// the whole engine uses: an sRGB display (adapted white D65), an adapting luminance of
// 200/pi cd/m^2 times the relative luminance of a mid-grey (L* 50) background, that same
// background, an average surround, and no discounting of the illuminant.

#include <array>

namespace quillary::engine {

struct ViewingConditions
{
    double n = 0.0; // background relative luminance / white luminance
    double aw = 0.0; // achromatic response of white
    double nbb = 0.0; // background induction factor (= ncb)
    double ncb = 0.0;
    double c = 0.0; // surround exponent
    double nc = 0.0; // chromatic induction factor
    double fl = 0.0; // luminance-level adaptation factor
    double flRoot = 0.0; // fl^0.25
    double z = 0.0; // base exponential nonlinearity
    std::array<double, 3> rgbD {}; // per-channel degree-of-adaptation factors

    // whitePoint: XYZ of the adapted white; adaptingLuminance: L_A in cd/m^2;
    // backgroundLstar: L* of the background; surround: 0 dark, 1 dim, 2 average;
    // discountingIlluminant: full adaptation (D = 1).
    static ViewingConditions make(const std::array<double, 3> &whitePoint, double adaptingLuminance,
                                  double backgroundLstar, double surround,
                                  bool discountingIlluminant);
    static const ViewingConditions &standard();
};

} // namespace quillary::engine
