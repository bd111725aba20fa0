/*
 * Lays out and paints a vertical destination rail on top of DestinationBar. Its width animates
 * through a ValueAnimator between the theme's minWidth and minExtendedWidth, and each frame
 * refreshes the geometry, moves the items and repaints. Rows of one fixed height form a group
 * placed by groupAlignment. paintEvent draws the background, then for each destination its
 * indicator, feedback, icon and badge. It adds either a label below the icon or, once the rail has
 * widened at all, a label beside it that fades with the width.
 */
#include "ui/widgets/navigation/navigation_rail.h"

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
using Metrics = NavigationMetrics::NavigationRail;

NavigationRail::NavigationRail(QWidget *parent)
    : DestinationBar(QAccessible::PageTabList, QAccessible::PageTab, Qt::Vertical, parent)
{
    // The width is fixed at sizeHint's value and the height fills the space given.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // For each frame, updateGeometry makes the layout read the new sizeHint width, layoutItems
    // widens the cells and update repaints.
    m_extension.setOnFrame([this] {
        updateGeometry();
        layoutItems();
        update();
    });
}

void NavigationRail::setExtended(bool extended)
{
    // Repeated calls are ignored, so a running animation is not restarted.
    if (extended == m_extended)
        return;
    // The flag flips at once, so row height and label placement switch immediately while only the
    // width animates.
    m_extended = extended;
    m_extension.animateTo(extended ? 1.0 : 0.0, Metrics::extendMs);
}

qreal NavigationRail::railWidth() const
{
    const NavigationRailThemeData &t = Theme::current().navigationRailTheme;
    // Interpolates by the animation value; with, say, 80 and 256 at value 0.5, the width is 80 +
    // 176 × 0.5 = 168.
    return t.minWidth + (t.minExtendedWidth - t.minWidth) * m_extension.value();
}

QSize NavigationRail::sizeHint() const
{
    // The extra 16 covers the 8 px margin above and below the group that cell() keeps.
    return QSize(qCeil(railWidth()), qCeil(count() * destinationHeight() + 16));
}

QSize NavigationRail::minimumSizeHint() const
{
    // The rail cannot be squeezed below its preferred size.
    return sizeHint();
}

qreal NavigationRail::destinationHeight() const
{
    const NavigationRailThemeData &t = Theme::current().navigationRailTheme;
    // Rows are 56 px when no label sits below the icon, and 72 px when one does.
    if (m_extended || t.labelType == NavigationRailLabelType::none)
        return 56;
    return 72;
}

QRectF NavigationRail::cell(int index) const
{
    const NavigationRailThemeData &t = Theme::current().navigationRailTheme;
    const qreal h = destinationHeight();
    const qreal free = std::max(0.0, height() - count() * h - 16);
    // groupAlignment −1 puts the group at the top, 0 in the centre and 1 at the bottom: with 100
    // px free and 0, top = 8 + 100 × 1 / 2 = 58. Out-of-range values are clamped.
    const qreal top = 8 + free * (std::clamp(t.groupAlignment, -1.0, 1.0) + 1.0) / 2.0;
    return QRectF(0, top + index * h, railWidth(), h);
}

void NavigationRail::layoutItems()
{
    for (int i = 0; i < count(); ++i)
        placeItem(i, cell(i));
}

void NavigationRail::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const NavigationRailThemeData &t = theme.navigationRailTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background covers only the current rail width, mirrored to the right edge for
    // right-to-left.
    const QRectF rail = mirrored(QRectF(0, 0, railWidth(), height()));
    // The shadow colour comes from the theme as a whole, not from the rail theme.
    if (t.elevation > 0)
        Elevation::paintShadow(painter, rail, 0, t.elevation, theme.shadowColor);
    painter.fillRect(rail,
                     Elevation::surfaceColor(theme, t.backgroundColor,
                                             theme.colorScheme.surfaceTint(), t.elevation));

    const bool rtl = isRightToLeft();
    const qreal extension = m_extension.value();
    for (int i = 0; i < count(); ++i) {
        const NavigationDestination &d = destination(i);
        const qreal s = selectedness(i);
        const bool selected = i == currentIndex();
        // Kept left to right; the pill and labels are mirrored one by one below.
        const QRectF c = cell(i); // left-to-right
        QFont font = PaintUtil::font(theme, TextStyleRole::labelMedium);
        font.setPixelSize(qRound(selected ? t.selectedLabelSize : t.unselectedLabelSize));
        const QFontMetricsF fm(font);
        // When extended there is never a label below; with the selected label type, only the
        // current index gets one.
        const bool labelBelow = !m_extended
            && (t.labelType == NavigationRailLabelType::all
                || (t.labelType == NavigationRailLabelType::selected && selected));
        const qreal contentHeight
            = Metrics::indicatorHeight + (labelBelow ? Metrics::labelGap + fm.height() : 0);
        // The icon column keeps the collapsed width, so icons stay put while the rail widens.
        const qreal iconColumn = t.minWidth;
        QRectF pill(iconColumn / 2 - Metrics::indicatorWidth / 2,
                    c.top() + (c.height() - contentHeight) / 2, Metrics::indicatorWidth,
                    Metrics::indicatorHeight);
        const QColor iconColor
            = mix(t.unselectedIconColor.toQColor(), t.selectedIconColor.toQColor(), s);
        const QColor labelColor
            = mix(t.unselectedLabelColor.toQColor(), t.selectedLabelColor.toQColor(), s);
        const qreal radius = Shape::effectiveRadius(pill, t.indicatorRadius);
        const QRectF shownPill = mirrored(pill);
        // Turning the indicator off skips only this fill; the feedback below still uses the pill's
        // shape.
        if (t.useIndicator && s > 0) {
            const qreal w = Metrics::indicatorHeight
                + (Metrics::indicatorWidth - Metrics::indicatorHeight) * s;
            const QRectF grown(shownPill.center().x() - w / 2, shownPill.top(), w,
                               shownPill.height());
            painter.save();
            painter.setOpacity(std::min(1.0, s * 2));
            Shape::fill(painter, Shape::roundedRect(grown, std::min(radius, w / 2)),
                        t.indicatorColor);
            painter.restore();
        }
        paintItemFeedback(painter, i, Shape::roundedRect(shownPill, radius), iconColor, shownPill,
                          radius);
        const qreal iconSize = selected ? t.selectedIconSize : t.unselectedIconSize;
        const QRectF icon(shownPill.center().x() - iconSize / 2,
                          shownPill.center().y() - iconSize / 2, iconSize, iconSize);
        MaterialIcon::paint(painter, icon, selected ? d.selectedIcon : d.icon, iconColor);
        NavigationBadge::paint(painter, icon, d.badge, rtl);
        painter.setFont(font);
        painter.setPen(labelColor);
        // The label below is not faded; it appears or goes with the selection.
        if (labelBelow) {
            painter.drawText(
                mirrored(QRectF(0, pill.bottom() + Metrics::labelGap, iconColumn, fm.height())),
                Qt::AlignHCenter | Qt::AlignTop, d.label);
        } else if (extension > 0) {
            painter.save();
            painter.setOpacity(extension);
            // Runs from the icon column to extendedPadding short of the rail's current end, and is
            // mirrored for right-to-left.
            const QRectF label(iconColumn, c.top(),
                               railWidth() - iconColumn - Metrics::extendedPadding, c.height());
            PaintUtil::drawText(painter, mirrored(label),
                                Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), d.label);
            painter.restore();
        }
    }
}
