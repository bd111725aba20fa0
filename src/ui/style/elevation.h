#pragma once

#include "theme/data/theme_data.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// Elevation of surfaces: the shadow under them and, in Material 3, the surface tint over them.
class Elevation
{
public:
    // Opacity of the surface tint at an elevation (Material 3 tonal elevation).
    static qreal tintOpacity(qreal elevation);
    // `surface` as seen at `elevation`: tinted toward `tint` (Material 3, unless the theme removes
    // elevation tint on this platform or the tint is transparent), or lightened by the Material 2
    // dark overlay where the theme applies it.
    static QColor surfaceColor(const quillary::ThemeData &theme, const QColor &surface,
                               const QColor &tint, qreal elevation);

    // Whether a component that Material 3 draws without a shadow gets one (Material 2, or the
    // theme brings shadows back on this platform).
    static bool flatComponentHasShadow(const quillary::ThemeData &theme);

    // Paints the shadow of a rounded rectangle at `elevation` dp. Shadows are rendered once per
    // size, radius, elevation, colour and pixel ratio and then reused. With `coveredInside` (an
    // opaque surface is painted over it) the shadow's inner part is left out.
    static void paintShadow(QPainter &painter, const QRectF &rect, qreal radius, qreal elevation,
                            const QColor &shadowColor, bool coveredInside = false);
    // The whole shadow of a shape of `size` rendered in one piece, `shadowMargin` around it.
    static QImage shadowImage(QSize size, qreal radius, qreal elevation, const QColor &shadowColor,
                              qreal devicePixelRatio = 1.0);
    // How far a shadow reaches beyond its shape on each side (for margins of popups).
    static int shadowMargin(qreal elevation);
};
