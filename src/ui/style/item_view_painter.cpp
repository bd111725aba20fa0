/*
 * Paints the Material backgrounds and decorations of item views, header sections, view frames,
 * tabs and tab bar bases. Each function reads its colours from Theme::current() on every call. The
 * functions draw fills, dividers, outlines, indicators and hover state layers only, never text or
 * icons. Hover always uses StateLayer with a full hovered level over the option's rect, in
 * onSurface or the tab label colour.
 */
#include "ui/style/item_view_painter.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

using PaintUtil::scheme;
using quillary::SchemeColor;

void ItemViewPainter::paintItem(const QStyleOptionViewItem &option, QPainter &painter,
                                const QWidget *)
{
    const quillary::ThemeData &theme = Theme::current();
    const bool enabled = option.state & QStyle::State_Enabled;
    // The secondary container is used only for enabled selected items. A disabled selected item
    // falls back to the option's own background brush, if it has one.
    if ((option.state & QStyle::State_Selected) && enabled) {
        painter.fillRect(option.rect, scheme(theme, SchemeColor::secondaryContainer));
    } else if (option.backgroundBrush.style() != Qt::NoBrush) {
        painter.fillRect(option.rect, option.backgroundBrush);
    }
    if ((option.state & QStyle::State_MouseOver) && enabled) {
        QPainterPath area;
        area.addRect(option.rect);
        // The hover layer is painted over whatever background was laid down above.
        StateLayer::paint(painter, area, scheme(theme, SchemeColor::onSurface), {.hovered = 1});
    }
}

void ItemViewPainter::paintRow(const QStyleOptionViewItem &option, QPainter &painter)
{
    // Only alternate rows are filled; other rows are left untouched.
    if (option.features & QStyleOptionViewItem::Alternate)
        painter.fillRect(option.rect, scheme(Theme::current(), SchemeColor::surfaceContainer));
}

void ItemViewPainter::paintHeaderSection(const QStyleOptionHeader &option, QPainter &painter)
{
    const quillary::ThemeData &theme = Theme::current();
    painter.fillRect(option.rect, scheme(theme, SchemeColor::surfaceContainer));
    const QColor divider = scheme(theme, SchemeColor::outlineVariant);
    // A 1 px divider runs along the bottom of horizontal sections and the right of vertical ones.
    // Because QRect::bottom() and right() are the last pixel inside, the divider lies within the
    // section.
    if (option.orientation == Qt::Horizontal)
        painter.fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                         divider);
    else
        painter.fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()),
                         divider);
    if (option.state & QStyle::State_MouseOver) {
        QPainterPath area;
        area.addRect(option.rect);
        StateLayer::paint(painter, area, scheme(theme, SchemeColor::onSurface), {.hovered = 1});
    }
}

void ItemViewPainter::paintFrame(const QStyleOption &option, QPainter &painter)
{
    const quillary::ThemeData &theme = Theme::current();
    // A focused frame switches to primary and thickens from 1 to 2 px, with a fixed 4 px corner
    // radius.
    const bool focused = option.state & QStyle::State_HasFocus;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Shape::stroke(painter, QRectF(option.rect), 4, focused ? 2 : 1,
                  scheme(theme, focused ? SchemeColor::primary : SchemeColor::outlineVariant));
    painter.restore();
}

void ItemViewPainter::paintTabShape(const QStyleOptionTab &option, QPainter &painter)
{
    const quillary::ThemeData &theme = Theme::current();
    const quillary::TabBarThemeData &t = theme.tabBarTheme;
    const bool enabled = option.state & QStyle::State_Enabled;
    if ((option.state & QStyle::State_MouseOver) && enabled) {
        QPainterPath area;
        area.addRect(option.rect);
        StateLayer::paint(painter, area, t.labelColor.toQColor(), {.hovered = 1});
    }
    // Hover applies to every enabled tab, but only the selected tab gets an indicator.
    if (!(option.state & QStyle::State_Selected))
        return;
    // The indicator under the selected tab (beside it for vertical tab bars), as wide as the tab
    // or as its label, with its top corners rounded.
    const bool vertical = option.shape == QTabBar::RoundedWest
        || option.shape == QTabBar::RoundedEast || option.shape == QTabBar::TriangularWest
        || option.shape == QTabBar::TriangularEast;
    const qreal weight = qMax<qreal>(1.0, t.indicatorWeight);
    QRectF r = option.rect;
    // Label sizing applies only to horizontal tabs. It uses the text advance plus the icon width
    // and an 8 px gap, centred in the tab. Example: a 120 px tab with a 60 px label gives an inset
    // of 30 on each side.
    if (t.indicatorSize == quillary::TabBarIndicatorSize::label && !vertical) {
        const qreal labelWidth = option.fontMetrics.horizontalAdvance(option.text)
            + (option.icon.isNull() ? 0 : option.iconSize.width() + 8);
        const qreal inset = qMax<qreal>(0.0, (r.width() - labelWidth) / 2);
        r.adjust(inset, 0, -inset, 0);
    }
    // Vertical tab bars put the bar along the right edge and horizontal ones along the bottom,
    // `weight` pixels thick.
    const QRectF bar = vertical ? QRectF(r.right() - weight + 1, r.top(), weight, r.height())
                                : QRectF(r.left(), r.bottom() - weight + 1, r.width(), weight);
    // The radius never exceeds the bar's thickness. squareBottom covers the bar minus its rounded
    // side, so uniting it with the rounded rect squares the far corners. Only the top corners stay
    // round, or the left ones on vertical bars.
    const qreal radius = qMin(t.indicatorTopRadius, weight);
    QPainterPath squareBottom;
    if (vertical)
        squareBottom.addRect(bar.adjusted(radius, 0, 0, 0));
    else
        squareBottom.addRect(bar.adjusted(0, radius, 0, 0));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Shape::fill(painter, Shape::roundedRect(bar, radius).united(squareBottom),
                enabled ? t.indicatorColor.toQColor()
                        : PaintUtil::withAlpha(t.indicatorColor.toQColor(), 0.38));
    painter.restore();
}

void ItemViewPainter::paintTabBarBase(const QStyleOption &option, QPainter &painter)
{
    const quillary::TabBarThemeData &t = Theme::current().tabBarTheme;
    // The divider is at least 1 px tall. Example: a height of 1 fills just option.rect.bottom(),
    // the last row inside the QRect.
    const qreal height = qMax<qreal>(1.0, t.dividerHeight);
    painter.fillRect(
        QRectF(option.rect.left(), option.rect.bottom() - height + 1, option.rect.width(), height),
        t.dividerColor.toQColor());
}
