/*
 * Maps chart roles to the theme's colour scheme and gives series colours from an eight-entry
 * palette: three scheme accents followed by five fixed colours.
 */
#include "ui/widgets/chart/chart_colors.h"

#include "ui/style/paint_util.h"

using quillary::SchemeColor;
using quillary::ThemeData;

namespace {

// The series palette: the scheme's three accents first, then fixed hues that read on light and
// dark surfaces alike.
constexpr SchemeColor kSchemeSeries[]
    = {SchemeColor::primary, SchemeColor::tertiary, SchemeColor::error};
constexpr QRgb kFixedSeries[] = {0xFF00897B, 0xFFF9A825, 0xFF8E24AA, 0xFF6D8B2F, 0xFF3949AB};
constexpr int kSchemeCount = int(std::size(kSchemeSeries));
constexpr int kPaletteSize = kSchemeCount + int(std::size(kFixedSeries));

} // namespace

ChartColors ChartColors::of(const ThemeData &theme)
{
    using PaintUtil::scheme;
    return {
        .title = scheme(theme, SchemeColor::onSurface),
        .label = scheme(theme, SchemeColor::onSurfaceVariant),
        .axisLine = scheme(theme, SchemeColor::outline),
        .grid = scheme(theme, SchemeColor::outlineVariant),
        .plotBorder = scheme(theme, SchemeColor::outlineVariant),
        .tooltipFill = scheme(theme, SchemeColor::inverseSurface),
        .tooltipText = scheme(theme, SchemeColor::onInverseSurface),
    };
}

QColor ChartColors::series(const ThemeData &theme, int index)
{
    // The double modulo wraps negative indexes too: index 10 gives slot 2 (the error role), and
    // index -1 gives ((-1 % 8) + 8) % 8 = 7, the last fixed colour.
    const int slot = ((index % kPaletteSize) + kPaletteSize) % kPaletteSize;
    if (slot < kSchemeCount)
        return PaintUtil::scheme(theme, kSchemeSeries[slot]);
    // Slots 3 to 7 map to fixed entries 0 to 4, which do not change with the theme.
    return QColor::fromRgba(kFixedSeries[slot - kSchemeCount]);
}

int ChartColors::paletteSize()
{
    return kPaletteSize;
}
