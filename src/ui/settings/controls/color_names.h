#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The colour tables of the colour picker and the colour-naming helper.
namespace ColorNames {

struct Swatch
{
    QString name;
    // Shades from light to dark (50, 100 ... 900, or the accents A100 ... A700); the main colour
    // is `shades[mainShade]`.
    QList<QColor> shades;
    int mainShade = 5;
    QColor main() const { return shades.value(mainShade); }
};

// The Material primary colours (shades 50 to 900) and accent colours (A100 to A700).
const QList<Swatch> &materialPrimaries();
const QList<Swatch> &materialAccents();
// The application's 44 named custom colours as swatches (light or dark column).
QList<Swatch> customSwatches(bool dark);
// Ten shades of a colour, from a light tint through the colour (index 5) to a dark shade.
QList<QColor> shadesOf(const QColor &color);

// The name of the nearest named colour ("Dark slate blue").
QString nearestName(const QColor &color);
// The Material palette name of the colour when it is one ("Red [500]", "Blue accent [A200]"),
// else empty.
QString materialName(const QColor &color);
// "#RRGGBB" without alpha, upper case, for an opaque colour; "#AARRGGBB" otherwise.
QString hexCode(const QColor &color);

} // namespace ColorNames
