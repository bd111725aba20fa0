#pragma once

// The application's colour schemes: three example schemes, the engine's predefined schemes and
// the user's custom scheme, and the scheme lookup by the "schemeIndex" setting.

#include "theme/data/flex_scheme_data.h"

#include <vector>

class ThemeController;

namespace quillary {

class AppColor
{
public:
    // The three example schemes, then every predefined scheme except "custom" (70 entries).
    static const std::vector<FlexSchemeData> &customSchemes();
    // customSchemes() and the "Customizable" placeholder (71 entries).
    static const std::vector<FlexSchemeData> &schemes();
    // The last index of schemes(): it selects the user's custom colours.
    static int customSchemeIndex();
    // The number of example schemes before the predefined ones.
    static constexpr int kExampleCount = 3;

    // The scheme selected by the controller's "schemeIndex".
    static FlexSchemeData scheme(const ThemeController &controller);
    // The scheme at an index, with the dark colours the controller's settings ask for.
    static FlexSchemeData schemeAtIndex(int index, const ThemeController &controller);
};

} // namespace quillary
