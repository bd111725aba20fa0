/*
 * Maps a Material grey shade number to its colour by nearest match in a fixed ten-entry table, and
 * mirrors the shade around 500 for dark themes so one call gives a contrasting grey in either
 * mode.
 */
#include "ui/widgets/page/grey_shade.h"

#include "theme/data/theme_data.h"

#include <array>
#include <cstdlib>

namespace GreyShade {

QColor of(int shade)
{
    struct Shade
    {
        int shade;
        QRgb rgb;
    };
    static constexpr std::array<Shade, 10> kShades {{{50, 0xFFFAFAFA},
                                                     {100, 0xFFF5F5F5},
                                                     {200, 0xFFEEEEEE},
                                                     {300, 0xFFE0E0E0},
                                                     {400, 0xFFBDBDBD},
                                                     {500, 0xFF9E9E9E},
                                                     {600, 0xFF757575},
                                                     {700, 0xFF616161},
                                                     {800, 0xFF424242},
                                                     {900, 0xFF212121}}};
    const Shade *best = &kShades.front();
    for (const Shade &s : kShades) {
        // Strict < keeps the earlier entry on ties: 75 is 25 from both 50 and 100 and gets 50; 150
        // gets 100.
        if (std::abs(s.shade - shade) < std::abs(best->shade - shade))
            best = &s;
    }
    return QColor::fromRgba(best->rgb);
}

QColor onTheme(int shade, const quillary::ThemeData &theme)
{
    // 1000 minus shade mirrors around 500: 800 becomes 200, and 50 becomes 950, which snaps to
    // 900.
    return of(theme.colorScheme.isDark() ? 1000 - shade : shade);
}

} // namespace GreyShade
