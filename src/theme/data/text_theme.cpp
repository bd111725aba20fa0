/*
 * Builds text styles from one of two fixed type scales and turns a single style into a QFont.
 * typography() copies the chosen table row by row into a TextTheme and turns pixel line heights
 * into multiples of the font size. withFontFamily() and withColor() return copies with that one
 * field replaced in every style.
 */
#include "theme/data/text_theme.h"

namespace quillary {

namespace {

struct Scale
{
    double size;
    int weight;
    double letterSpacing;
    double lineHeight; // in pixels
};

// Material 3 type scale (2021), in TextStyleRole order.
constexpr std::array<Scale, kTextStyleRoleCount> kMaterial3 {{
    {57, 400, -0.25, 64},
    {45, 400, 0.0, 52},
    {36, 400, 0.0, 44},
    {32, 400, 0.0, 40},
    {28, 400, 0.0, 36},
    {24, 400, 0.0, 32},
    {22, 400, 0.0, 28},
    {16, 500, 0.15, 24},
    {14, 500, 0.1, 20},
    {16, 400, 0.5, 24},
    {14, 400, 0.25, 20},
    {12, 400, 0.4, 16},
    {14, 500, 0.1, 20},
    {12, 500, 0.5, 16},
    {11, 500, 0.5, 16},
}};

// Material 2 type scale (2018), mapped onto the same roles.
constexpr std::array<Scale, kTextStyleRoleCount> kMaterial2 {{
    {96, 300, -1.5, 112},
    {60, 300, -0.5, 72},
    {48, 400, 0.0, 56},
    {40, 400, 0.25, 48},
    {34, 400, 0.25, 40},
    {24, 400, 0.0, 32},
    {20, 500, 0.15, 28},
    {16, 400, 0.15, 24},
    {14, 500, 0.1, 20},
    {16, 400, 0.5, 24},
    {14, 400, 0.25, 20},
    {12, 400, 0.4, 16},
    {14, 500, 1.25, 20},
    {12, 400, 1.0, 16},
    {10, 400, 1.5, 16},
}};

} // namespace

QFont TextStyle::toFont() const
{
    QFont font;
    // An empty family leaves QFont's default family in place.
    if (!fontFamily.isEmpty())
        font.setFamilies({fontFamily});
    // Rounds to whole pixels and keeps at least 1, since a size of 0.4 would otherwise round to 0.
    font.setPixelSize(qMax(1, qRound(fontSize)));
    font.setWeight(QFont::Weight(fontWeight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

TextTheme TextTheme::typography(bool material3, ThemeColor color)
{
    const auto &scale = material3 ? kMaterial3 : kMaterial2;
    TextTheme theme;
    // Rows are matched to styles by position, so each table must follow TextStyleRole order.
    for (std::size_t i = 0; i < scale.size(); ++i) {
        TextStyle &s = theme.styles[i];
        s.fontSize = scale[i].size;
        s.fontWeight = scale[i].weight;
        s.letterSpacing = scale[i].letterSpacing;
        // Line height becomes a ratio: displayLarge in the Material 3 table gives 64 / 57 ≈ 1.123.
        s.height = scale[i].lineHeight / scale[i].size;
        s.color = color;
    }
    return theme;
}

TextTheme TextTheme::withFontFamily(const QString &family) const
{
    TextTheme theme = *this;
    for (TextStyle &s : theme.styles)
        s.fontFamily = family;
    return theme;
}

TextTheme TextTheme::withColor(ThemeColor color) const
{
    TextTheme theme = *this;
    for (TextStyle &s : theme.styles)
        s.color = color;
    return theme;
}

} // namespace quillary
