#pragma once

#include "theme/data/theme_color.h"

namespace quillary {

// Whether two colours are too similar to tell apart on the page: the sum of the squared 8-bit
// red, green and blue differences is below 10 in a light theme and below 65 in a dark one.
constexpr bool colorsAreClose(ThemeColor a, ThemeColor b, bool isLight)
{
    const int dr = a.red() - b.red();
    const int dg = a.green() - b.green();
    const int db = a.blue() - b.blue();
    return dr * dr + dg * dg + db * db < (isLight ? 10 : 65);
}

} // namespace quillary
