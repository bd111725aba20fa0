/*
 * Sizes and paints a bottom navigation bar on top of DestinationBar. Items sit in equal-width
 * cells below a kShadowRoom strip. paintEvent draws the shadow and the surface first. Then, for
 * each destination, it draws the feedback layer, icon, badge and, when shown, the label. Icon
 * colour, label colour, icon size and label size are blended by selectedness, so during the 200 ms
 * selection animation the old and new destinations cross-fade and change size.
 */
#include "ui/widgets/navigation/bottom_navigation_bar.h"

#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_badge.h"
#include "ui/widgets/navigation/navigation_metrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace quillary;
using Metrics = NavigationMetrics::BottomNavigationBar;

BottomNavigationBar::BottomNavigationBar(QWidget *parent)
    : DestinationBar(QAccessible::PageTabList, QAccessible::PageTab, Qt::Horizontal, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize BottomNavigationBar::sizeHint() const
{
    const BottomNavigationBarThemeData &t = Theme::current().bottomNavigationBarTheme;
    QFont font = PaintUtil::font(TextStyleRole::bodySmall);
    // Uses the larger of the two label sizes and the larger of the two icon sizes, so the hinted
    // height does not depend on which item is selected.
    font.setPixelSize(qRound(std::max(t.selectedLabelSize, t.unselectedLabelSize)));
    const qreal icon = std::max(t.selectedIconSize, t.unselectedIconSize);
    const qreal h
        = std::max(Metrics::height, Metrics::topPadding + icon + QFontMetricsF(font).height() + 8);
    // Each destination asks for 96 pixels; an empty bar still reports one cell's width.
    return QSize(std::max(1, count()) * 96, qCeil(h) + kShadowRoom);
}

QSize BottomNavigationBar::minimumSizeHint() const
{
    return QSize(std::max(1, count()) * 48, sizeHint().height());
}

QRectF BottomNavigationBar::cell(int index) const
{
    return equalCell(index, kShadowRoom);
}

void BottomNavigationBar::layoutItems()
{
    placeInEqualCells(kShadowRoom);
}

void BottomNavigationBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const BottomNavigationBarThemeData &t = theme.bottomNavigationBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0, kShadowRoom, width(), height() - kShadowRoom);
    // The clip limits the shadow to the strip above the bar plus one pixel, so the shadow shows
    // only along the top edge.
    if (t.elevation > 0) {
        painter.save();
        painter.setClipRect(QRectF(0, 0, width(), kShadowRoom + 1));
        Elevation::paintShadow(painter, bar, 0, t.elevation, theme.shadowColor);
        painter.restore();
    }
    painter.fillRect(bar,
                     Elevation::surfaceColor(theme, t.backgroundColor,
                                             theme.colorScheme.surfaceTint(), t.elevation));

    const bool rtl = isRightToLeft();
    for (int i = 0; i < count(); ++i) {
        const NavigationDestination &d = destination(i);
        const qreal s = selectedness(i);
        const bool selected = i == currentIndex();
        // cell is left-to-right; mirrored flips it in right-to-left so painting lines up with
        // where placeItem put the item.
        const QRectF c = mirrored(cell(i));
        const QColor iconColor
            = mix(t.unselectedIconColor.toQColor(), t.selectedIconColor.toQColor(), s);
        const QColor labelColor
            = mix(t.unselectedLabelColor.toQColor(), t.selectedLabelColor.toQColor(), s);
        QPainterPath shape;
        shape.addRect(c);
        // The focus ring sits 2 pixels inside the cell with corner radius 4.
        paintItemFeedback(painter, i, shape, iconColor, c.adjusted(2, 2, -2, -2), 4);

        // Label visibility follows the current index, not the animation, so it switches at once
        // while colours and sizes fade.
        const bool showLabel = selected ? t.showSelectedLabels : t.showUnselectedLabels;
        QFont font = PaintUtil::font(theme, TextStyleRole::bodySmall);
        // Linear blend: unselected 12, selected 14 and s 0.5 give 13.
        const qreal labelSize
            = t.unselectedLabelSize + (t.selectedLabelSize - t.unselectedLabelSize) * s;
        // Kept at least 1 because a pixel size must be positive.
        font.setPixelSize(std::max(1, qRound(labelSize)));
        const qreal labelHeight = QFontMetricsF(font).height();
        const qreal iconSize
            = t.unselectedIconSize + (t.selectedIconSize - t.unselectedIconSize) * s;
        // Without a label the icon sits in the middle.
        const qreal iconTop
            = showLabel ? c.top() + Metrics::topPadding : c.center().y() - iconSize / 2;
        const QRectF icon(c.center().x() - iconSize / 2, iconTop, iconSize, iconSize);
        // The icon glyph switches to the selected variant at once; only its colour is blended.
        MaterialIcon::paint(painter, icon, selected ? d.selectedIcon : d.icon, iconColor);
        NavigationBadge::paint(painter, icon, d.badge, rtl);
        if (showLabel) {
            painter.setFont(font);
            painter.setPen(labelColor);
            // The label starts 2 pixels below the icon, across the whole cell width.
            painter.drawText(QRectF(c.left(), icon.bottom() + 2, c.width(), labelHeight),
                             Qt::AlignHCenter | Qt::AlignTop, d.label);
        }
    }
}
