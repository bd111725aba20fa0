/*
 * Turns a card kind into the surface look that MaterialSurface paints. The card theme is read from
 * the theme passed to each look call, so the result follows whatever theme is current.
 */
#include "ui/widgets/surfaces/material_card.h"

#include "theme/data/theme_data.h"

using namespace quillary;

MaterialCard::MaterialCard(Kind kind, QWidget *parent)
    : MaterialSurface(Type::card, 0, parent)
    , m_kind(kind)
{ }

MaterialCard::MaterialCard(qreal elevation, QWidget *parent)
    : MaterialSurface(Type::card, elevation, parent)
    , m_kind(Kind::elevated)
    , m_ownElevation(true)
{ }

MaterialSurface::Look MaterialCard::look(const ThemeData &theme) const
{
    const CardThemeData &t = theme.cardTheme;
    Look l;
    l.radius = t.radius;
    applyAssigned(theme, l, t.shadowColor);
    switch (m_kind) {
    case Kind::elevated:
        l.color = t.color;
        // Only the elevation constructor sets m_ownElevation, so elevated cards built from a Kind
        // follow the theme's elevation. Filled and outlined cards leave the Look's elevation
        // unset.
        l.elevation = m_ownElevation ? elevation() : t.elevation;
        break;
    case Kind::filled:
        l.color = theme.useMaterial3 ? theme.colorScheme.surfaceContainerHighest() : t.color;
        break;
    case Kind::outlined:
        l.color = theme.useMaterial3 ? theme.colorScheme.surface() : t.color;
        l.border
            = theme.useMaterial3 ? theme.colorScheme.outlineVariant() : theme.colorScheme.outline();
        break;
    }
    return l;
}
