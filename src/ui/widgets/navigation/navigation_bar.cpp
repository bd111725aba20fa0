/*
 * Lays out and paints a horizontal destination bar on top of DestinationBar. Items get equal-width
 * cells below a strip of kShadowRoom pixels kept for the bar's upward shadow. The NavigationItem
 * children paint nothing, so paintEvent draws everything itself: the shadow and the tinted
 * surface, then for each destination its indicator, item feedback, icon, badge and label. The base
 * class's selectedness(i) drives the colour mixes, the indicator's growth and, with
 * onlyShowSelected, how far the label fades in.
 */
#include "ui/widgets/navigation/navigation_bar.h"

#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_badge.h"
#include "ui/widgets/navigation/navigation_metrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace quillary;
using Metrics = NavigationMetrics::NavigationBar;

NavigationBar::NavigationBar(QWidget *parent)
    : DestinationBar(QAccessible::PageTabList, QAccessible::PageTab, Qt::Horizontal, parent)
{
    // The bar stretches across its parent while its height stays at sizeHint's value.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize NavigationBar::sizeHint() const
{
    // Prefers 96 px per destination, counting at least one cell so an empty bar still has width;
    // the height is the theme height rounded up, plus the shadow strip.
    return QSize(std::max(1, count()) * 96,
                 qCeil(Theme::current().navigationBarTheme.height) + kShadowRoom);
}

QSize NavigationBar::minimumSizeHint() const
{
    // Can shrink to half the preferred cell, 48 px per destination, but never in height.
    return QSize(std::max(1, count()) * 48, sizeHint().height());
}

QRectF NavigationBar::cell(int index) const
{
    // Uses the same shadow offset as layoutItems, so the painted cells line up with the items'
    // geometry.
    return equalCell(index, kShadowRoom);
}

void NavigationBar::layoutItems()
{
    placeInEqualCells(kShadowRoom);
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const NavigationBarThemeData &t = theme.navigationBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bar's own surface, below the shadow strip.
    const QRectF bar(0, kShadowRoom, width(), height() - kShadowRoom);
    if (t.elevation > 0 && t.shadowColor.alpha() > 0) {
        painter.save();
        // Clips the shadow to the strip above the bar, plus one pixel, so it shows only above the
        // surface that is filled next.
        painter.setClipRect(QRectF(0, 0, width(), kShadowRoom + 1));
        Elevation::paintShadow(painter, bar, 0, t.elevation, t.shadowColor);
        painter.restore();
    }
    painter.fillRect(
        bar, Elevation::surfaceColor(theme, t.backgroundColor, t.surfaceTintColor, t.elevation));

    const bool rtl = isRightToLeft();
    for (int i = 0; i < count(); ++i) {
        const NavigationDestination &d = destination(i);
        const qreal s = selectedness(i);
        const bool selected = i == currentIndex();
        // Cells are computed left to right; mirrored flips them for right-to-left layouts.
        const QRectF c = mirrored(cell(i));
        QFont font = PaintUtil::font(theme, TextStyleRole::labelMedium);
        // The label size follows the current index, not selectedness, so it switches at once
        // rather than animating.
        font.setPixelSize(qRound(selected ? t.selectedLabelSize : t.unselectedLabelSize));
        const qreal labelHeight = QFontMetricsF(font).height();
        // The label's share of the layout: always, never, or following the selection.
        qreal labelShown = 1.0;
        if (t.labelBehavior == NavigationDestinationLabelBehavior::alwaysHide)
            labelShown = 0.0;
        else if (t.labelBehavior == NavigationDestinationLabelBehavior::onlyShowSelected)
            labelShown = s;
        // The indicator plus the label's share is centred vertically in the cell. With
        // onlyShowSelected and s = 0.5, half of the gap and the label height count, so the icon
        // glides up as the label fades in.
        const qreal contentHeight
            = Metrics::indicatorHeight + labelShown * (Metrics::labelGap + labelHeight);
        const qreal top = c.top() + (c.height() - contentHeight) / 2;
        const QRectF pill(c.center().x() - Metrics::indicatorWidth / 2, top,
                          Metrics::indicatorWidth, Metrics::indicatorHeight);
        const qreal radius = Shape::effectiveRadius(pill, t.indicatorRadius);
        const QColor iconColor
            = mix(t.unselectedIconColor.toQColor(), t.selectedIconColor.toQColor(), s);
        const QColor labelColor
            = mix(t.unselectedLabelColor.toQColor(), t.selectedLabelColor.toQColor(), s);
        if (s > 0) {
            // The indicator grows in from the icon's centre.
            const qreal w = Metrics::indicatorHeight
                + (Metrics::indicatorWidth - Metrics::indicatorHeight) * s;
            const QRectF grown(pill.center().x() - w / 2, pill.top(), w, pill.height());
            painter.save();
            painter.setOpacity(std::min(1.0, s * 2));
            // The radius is capped at half the current width so the narrow stages stay rounded at
            // the ends.
            Shape::fill(painter, Shape::roundedRect(grown, std::min(radius, w / 2)),
                        t.indicatorColor);
            painter.restore();
        }
        // Hover, press and focus feedback always uses the full pill, whatever stage the
        // indicator's animation has reached.
        paintItemFeedback(painter, i, Shape::roundedRect(pill, radius), iconColor, pill, radius);
        const qreal iconSize = selected ? t.selectedIconSize : t.unselectedIconSize;
        const QRectF icon(pill.center().x() - iconSize / 2, pill.center().y() - iconSize / 2,
                          iconSize, iconSize);
        MaterialIcon::paint(painter, icon, selected ? d.selectedIcon : d.icon, iconColor);
        NavigationBadge::paint(painter, icon, d.badge, rtl);
        if (labelShown > 0) {
            painter.save();
            // The label fades with its layout share, so with alwaysHide nothing is drawn.
            painter.setOpacity(labelShown);
            painter.setFont(font);
            painter.setPen(labelColor);
            painter.drawText(
                QRectF(c.left(), pill.bottom() + Metrics::labelGap, c.width(), labelHeight),
                Qt::AlignHCenter | Qt::AlignTop, d.label);
            painter.restore();
        }
    }
}
