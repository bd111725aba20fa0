#pragma once

// Values the settings screen derives from the controller and the current theme.

#include "theme/data/edge_padding.h"

#include <optional>

class ThemeController;

namespace quillary {

struct ThemeData;

class ThemeValues
{
public:
    // The global radius in effect on the current (or previewed) platform: the adaptive radius
    // where the global adaptive response applies, the default radius elsewhere; none when unset.
    static std::optional<double> effectiveRadius(const ThemeController &controller);

    // Paddings of settings tiles shown in two columns (none when not split): the start tile and
    // the end tile, from the list-tile content padding of `theme`.
    static std::optional<EdgePadding> tilePaddingStart(const ThemeData &theme, bool split);
    static std::optional<EdgePadding> tilePaddingEnd(const ThemeData &theme, bool split);
};

} // namespace quillary
