/*
 * Paints a rounded card whose shadow and tinted fill come from the current theme's card settings
 * and the elevation fixed at construction. Child widgets are laid out inside the content margins,
 * clear of the shadow band.
 */
#include "ui/widgets/material/surface_card.h"

#include "ui/style/elevation.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>

SurfaceCard::SurfaceCard(qreal elevation, QWidget *parent)
    : QFrame(parent)
    , m_elevation(elevation)
{
    // Room for the shadow inside the widget.
    setContentsMargins(4, 2, 4, 6);
}

void SurfaceCard::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    const quillary::CardThemeData &t = theme.cardTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The surface is inset 2 px at the sides, 1 at the top and 3 at the bottom, so the shadow has
    // most of its room below the card.
    const QRectF surface = QRectF(rect()).adjusted(2, 1, -2, -3);
    Elevation::paintShadow(painter, surface, t.radius, m_elevation, t.shadowColor);
    ::Shape::fill(painter, ::Shape::roundedRect(surface, t.radius),
                  Elevation::surfaceColor(theme, t.color, t.surfaceTintColor, m_elevation));
}
