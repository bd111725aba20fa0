#pragma once

// The engine's predefined colour schemes, in their stored order (position = stored value), and
// its default custom scheme. Each is a scheme description: a light and a dark colour set.

#include "theme/engine/scheme_colors.h"

#include <optional>
#include <string_view>

namespace quillary::engine {

enum class FlexScheme {
    material,
    materialHc,
    blue,
    indigo,
    hippieBlue,
    aquaBlue,
    brandBlue,
    deepBlue,
    sakura,
    mandyRed,
    red,
    redWine,
    purpleBrown,
    green,
    money,
    jungle,
    greyLaw,
    wasabi,
    gold,
    mango,
    amber,
    vesuviusBurn,
    deepPurple,
    ebonyClay,
    barossa,
    shark,
    bigStone,
    damask,
    bahamaBlue,
    mallardGreen,
    espresso,
    outerSpace,
    blueWhale,
    sanJuanBlue,
    rosewood,
    blumineBlue,
    dashBlue,
    materialBaseline,
    verdunHemlock,
    dellGenoa,
    redM3,
    pinkM3,
    purpleM3,
    indigoM3,
    blueM3,
    cyanM3,
    tealM3,
    greenM3,
    limeM3,
    yellowM3,
    orangeM3,
    deepOrangeM3,
    blackWhite,
    greys,
    sepia,
    shadBlue,
    shadGray,
    shadGreen,
    shadNeutral,
    shadOrange,
    shadRed,
    shadRose,
    shadSlate,
    shadStone,
    shadViolet,
    shadYellow,
    shadZinc,
    custom, // the application's own colours; has no description here
};

inline constexpr int kFlexSchemeCount = 68; // including custom
inline constexpr int kPredefinedSchemeCount = 67; // without custom

std::string_view flexSchemeName(FlexScheme scheme);
std::optional<FlexScheme> flexSchemeAt(int position);

// The description of a predefined scheme; custom gives defaultCustomScheme().
const SchemeDescription &predefinedScheme(FlexScheme scheme);

// The engine's starting point for a custom scheme.
const SchemeDescription &defaultCustomScheme();

} // namespace quillary::engine
