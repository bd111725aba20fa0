/*
 * Lays destination rows out vertically, each Metrics::rowHeight tall and the full width, with
 * items placed on the row rects and mirrored in right-to-left. paintEvent draws each row's
 * indicator with opacity equal to its selectedness, then the feedback layer in the indicator's
 * shape. Last it draws the icon, label and end-aligned badge text in a colour blended between the
 * unselected and selected item colours.
 */
#include "ui/widgets/navigation/drawer_destinations.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_metrics.h"

#include <QPainter>
#include <QPainterPath>

using namespace quillary;
using Metrics = NavigationMetrics::DrawerDestinations;

DrawerDestinations::DrawerDestinations(QWidget *parent)
    : DestinationBar(QAccessible::List, QAccessible::ListItem, Qt::Vertical, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DrawerDestinations::sizeHint() const
{
    // The width is the indicator width rounded up. The height is the row count times rowHeight,
    // which is 0 when there are no destinations.
    return QSize(qCeil(Theme::current().drawerTheme.indicatorWidth),
                 qCeil(count() * Metrics::rowHeight));
}

QSize DrawerDestinations::minimumSizeHint() const
{
    return QSize(Metrics::rowHeight, sizeHint().height());
}

QRectF DrawerDestinations::row(int index) const
{
    return QRectF(0, index * Metrics::rowHeight, width(), Metrics::rowHeight);
}

QRectF DrawerDestinations::indicatorRect(int index) const
{
    // The indicator never grows wider than the widget.
    const qreal w = std::min<qreal>(Theme::current().drawerTheme.indicatorWidth, width());
    const QRectF r = row(index);
    return mirrored(QRectF(r.left(), r.top(), w, r.height()));
}

void DrawerDestinations::layoutItems()
{
    for (int i = 0; i < count(); ++i)
        placeItem(i, row(i));
}

void DrawerDestinations::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const DrawerThemeData &t = theme.drawerTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = isRightToLeft();
    const int align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    painter.setFont(PaintUtil::font(theme, TextStyleRole::labelLarge));
    for (int i = 0; i < count(); ++i) {
        const NavigationDestination &d = destination(i);
        const qreal s = selectedness(i);
        const bool selected = i == currentIndex();
        const QRectF indicator = indicatorRect(i);
        // The effective radius is also used for the focus ring, so the ring follows the
        // indicator's corners.
        const qreal radius = Shape::effectiveRadius(indicator, t.indicatorRadius);
        const QPainterPath shape = Shape::path(indicator, t.indicatorRadius);
        // Rows with selectedness 0 show no indicator. During a change the previous indicator fades
        // out while the new one fades in.
        if (s > 0) {
            painter.save();
            painter.setOpacity(s);
            Shape::fill(painter, shape, t.indicatorColor);
            painter.restore();
        }
        const QColor content
            = mix(t.unselectedItemColor.toQColor(), t.selectedItemColor.toQColor(), s);
        paintItemFeedback(painter, i, shape, content, indicator, radius);
        const QRectF r = row(i);
        // Laid out left-to-right and then mirrored, as are the label and badge rects.
        const QRectF icon(Metrics::iconInset, r.center().y() - Metrics::icon / 2, Metrics::icon,
                          Metrics::icon);
        MaterialIcon::paint(painter, mirrored(icon), selected ? d.selectedIcon : d.icon, content);
        const qreal labelLeft = icon.right() + Metrics::gap;
        // The text ends endInset before the indicator's end, keeping label and badge inside it.
        const qreal end = std::min<qreal>(t.indicatorWidth, width()) - Metrics::endInset;
        painter.setPen(content);
        PaintUtil::drawText(painter,
                            mirrored(QRectF(labelLeft, r.top(), end - labelLeft, r.height())),
                            align, d.label);
        if (!d.badge.isEmpty()) {
            // The badge uses the label's rect with the opposite alignment, so it sits at the row's
            // end side.
            const QRectF badge(labelLeft, r.top(), end - labelLeft, r.height());
            PaintUtil::drawText(painter, mirrored(badge),
                                Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight), d.badge);
        }
    }
}
