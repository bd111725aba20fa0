/*
 * Paints a MaterialSurface. look() gathers what one paint needs (fill colour, corner radius,
 * elevation, tint and shadow) from the current theme. paintEvent then draws the shadow, then the
 * elevation-tinted fill, then an optional border, all inside a margin kept free for the shadow.
 * The tint and shadow roles are stored as ints, where -1 means none is assigned; the setters only
 * store the role and repaint.
 */
#include "ui/widgets/surfaces/material_surface.h"

#include "ui/style/elevation.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>

using namespace quillary;

MaterialSurface::MaterialSurface(Type type, qreal elevation, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_elevation(elevation)
{
    // Child layouts use these margins, so contents stay inside the rectangle that paintEvent
    // insets by the same kShadowRoom.
    setContentsMargins(kShadowRoom, kShadowRoom, kShadowRoom, kShadowRoom);
}

void MaterialSurface::setElevation(qreal elevation)
{
    m_elevation = elevation;
    update();
}

void MaterialSurface::setSurfaceTintRole(SchemeColor role)
{
    // Stored as an int so that -1 can mean "unassigned"; look() reads it back as a SchemeColor.
    m_tintRole = int(role);
    update();
}

void MaterialSurface::setShadowRole(SchemeColor role)
{
    m_shadowRole = int(role);
    update();
}

void MaterialSurface::applyAssigned(const ThemeData &theme, Look &l, const QColor &shadow) const
{
    const ThemeColorScheme &cs = theme.colorScheme;
    // Without an assigned role, the theme's surface tint is used but tintAlways stays false, so
    // the theme's own elevation rules decide whether that tint shows.
    l.tint = m_tintRole < 0 ? QColor(cs.surfaceTint()) : QColor(cs.color(SchemeColor(m_tintRole)));
    l.tintAlways = m_tintRole >= 0;
    l.shadow = m_shadowRole < 0 ? shadow : QColor(cs.color(SchemeColor(m_shadowRole)));
}

MaterialSurface::Look MaterialSurface::look(const ThemeData &theme) const
{
    Look l;
    l.color = m_type == Type::card ? theme.cardColor : theme.canvasColor;
    // Canvas surfaces have square corners; only cards take the card theme's radius.
    l.radius = m_type == Type::card ? theme.cardTheme.radius : 0;
    l.elevation = m_elevation;
    applyAssigned(theme, l, theme.shadowColor);
    return l;
}

void MaterialSurface::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const Look l = look(theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface
        = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
    // A shadow colour with zero alpha skips shadow painting entirely.
    if (l.shadow.alpha() > 0)
        Elevation::paintShadow(painter, surface, l.radius, l.elevation, l.shadow);
    QColor fill = Elevation::surfaceColor(theme, l.color, l.tint, l.elevation);
    if (l.tintAlways && theme.useMaterial3 && l.tint.alpha() > 0 && l.elevation > 0) {
        // An assigned tint is painted even where the theme removes elevation tint.
        const qreal a = Elevation::tintOpacity(l.elevation) * l.tint.alphaF();
        // A linear blend from the base colour toward the tint by a, which is the tint opacity for
        // the elevation times the tint's alpha. For example, a = 0.1 moves each channel a tenth of
        // the way, and the base colour's alpha is kept.
        fill = QColor::fromRgbF(l.color.redF() + (l.tint.redF() - l.color.redF()) * a,
                                l.color.greenF() + (l.tint.greenF() - l.color.greenF()) * a,
                                l.color.blueF() + (l.tint.blueF() - l.color.blueF()) * a,
                                l.color.alphaF());
    }
    const QPainterPath path = Shape::roundedRect(surface, l.radius);
    Shape::fill(painter, path, fill);
    // Look::border starts invalid and this class's look() never sets it, so a border appears only
    // when an overriding look() provides one.
    if (l.border.isValid())
        Shape::stroke(painter, surface, l.radius, theme.thinBorderWidth, l.border);
}
