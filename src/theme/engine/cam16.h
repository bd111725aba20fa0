#pragma once

// CAM16 colour appearance model (Li et al. 2017) with its uniform colour space CAM16-UCS.
// Hue and chroma of HCT are CAM16's, under ViewingConditions::standard().

#include "theme/engine/argb.h"
#include "theme/engine/viewing_conditions.h"

#include <array>

namespace quillary::engine {

struct Cam16
{
    double hue = 0.0; // degrees, [0, 360)
    double chroma = 0.0; // C
    double j = 0.0; // lightness
    double q = 0.0; // brightness
    double m = 0.0; // colourfulness
    double s = 0.0; // saturation
    double jstar = 0.0; // CAM16-UCS J'
    double astar = 0.0; // CAM16-UCS a'
    double bstar = 0.0; // CAM16-UCS b'

    static Cam16 fromArgb(Argb argb, const ViewingConditions &vc = ViewingConditions::standard());
    static Cam16 fromXyz(const std::array<double, 3> &xyz,
                         const ViewingConditions &vc = ViewingConditions::standard());
    // From lightness J, chroma C and hue h (degrees).
    static Cam16 fromJch(double j, double c, double h,
                         const ViewingConditions &vc = ViewingConditions::standard());
    // From CAM16-UCS coordinates.
    static Cam16 fromUcs(double jstar, double astar, double bstar,
                         const ViewingConditions &vc = ViewingConditions::standard());

    std::array<double, 3> toXyz(const ViewingConditions &vc = ViewingConditions::standard()) const;
    Argb toArgb(const ViewingConditions &vc = ViewingConditions::standard()) const;

    // Colour difference in CAM16-UCS (Delta E' = 1.41 * dE^0.63).
    double distance(const Cam16 &other) const;
};

} // namespace quillary::engine
