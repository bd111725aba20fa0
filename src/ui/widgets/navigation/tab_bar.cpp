/*
 * Lays out, scrolls and paints the tab bar. Tab rectangles are computed left to right from each
 * label's natural width and the theme's alignment, then mirrored for RTL at placement and
 * painting. When the tabs overflow, m_scroll holds the offset, the wheel moves it and
 * ensureVisible() animates it toward the current or focused tab, each animation frame re-laying
 * the items. The indicator interpolates between the previous and current tab as
 * selectionProgress() runs.
 */
#include "ui/widgets/navigation/tab_bar.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_badge.h"
#include "ui/widgets/navigation/navigation_item.h"
#include "ui/widgets/navigation/navigation_metrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

using namespace quillary;
using Metrics = NavigationMetrics::TabBar;

namespace {

QFont labelFont()
{
    return PaintUtil::font(TextStyleRole::titleSmall);
}

// An empty badge takes no room; otherwise its width as measured against an icon-sized rect, plus
// the gap before it.
qreal badgeWidth(const QString &badge)
{
    if (badge.isEmpty())
        return 0;
    return NavigationBadge::rect(QRectF(0, 0, Metrics::icon, Metrics::icon), badge, false).width()
        + Metrics::badgeGap;
}

// A rectangle whose top corners are rounded by `radius`.
QPainterPath topRounded(const QRectF &r, qreal radius)
{
    // The radius cannot exceed the height or half the width, so the two top corners never overlap:
    // a 3-high, 40-wide indicator asked for 8 gets 3.
    const qreal rad = std::clamp(radius, 0.0, std::min(r.height(), r.width() / 2));
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + rad);
    // Each quadratic curve uses the corner itself as control point, giving a rounded corner
    // without arcs.
    path.quadTo(r.topLeft(), QPointF(r.left() + rad, r.top()));
    path.lineTo(r.right() - rad, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + rad));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}
} // namespace

TabBar::TabBar(QWidget *parent)
    : DestinationBar(QAccessible::PageTabList, QAccessible::PageTab, Qt::Horizontal, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Each animation frame moves the items and repaints, so children and painted labels scroll
    // together.
    m_scroll.setOnFrame([this] {
        layoutItems();
        update();
    });
    // Selecting a tab, by any means, brings it into view.
    connect(this, &DestinationBar::currentChanged, this, &TabBar::ensureVisible);
}

qreal TabBar::leadingSpace() const
{
    return Theme::current().tabBarTheme.tabAlignment == TabAlignment::startOffset
        ? Metrics::startOffset
        : 0.0;
}

qreal TabBar::totalWidth() const
{
    qreal total = 0;
    for (int i = 0; i < count(); ++i)
        total += naturalWidth(i);
    return total;
}

bool TabBar::overflows() const
{
    // The half-pixel tolerance keeps rounding of width() from turning on scrolling when tabs fit
    // exactly.
    return leadingSpace() + totalWidth() > width() + 0.5;
}

qreal TabBar::maximumScroll() const
{
    return std::max(0.0, leadingSpace() + totalWidth() - width());
}

void TabBar::scrollTo(qreal offset, bool animated)
{
    const qreal clamped = std::clamp(offset, 0.0, maximumScroll());
    if (animated) {
        // An animation already heading to the same offset is left alone, so repeated calls do not
        // restart the 300 ms run.
        if (!qFuzzyCompare(clamped + 1, m_scroll.target() + 1) || !m_scroll.isRunning())
            m_scroll.animateTo(clamped, 300);
        return;
    }
    // Wheel scrolling sets the offset directly and lays out at once, without waiting for a frame.
    m_scroll.setValue(clamped);
    layoutItems();
    update();
}

void TabBar::ensureVisible(int index)
{
    if (index < 0 || index >= count())
        return;
    // When the tabs fit, the offset is reset instead of animated.
    if (!overflows()) {
        scrollTo(0, false);
        return;
    }
    // Where the tab lies when the tabs are not scrolled; the neighbours peek in when there is room.
    qreal left = leadingSpace();
    for (int i = 0; i < index; ++i)
        left += naturalWidth(i);
    const qreal right = left + naturalWidth(index);
    // The margin lets neighbours peek in, capped by the start offset and by half the space the tab
    // leaves: a 100-wide tab in a 300-wide bar with a 52 start offset gets 52, in a 140-wide bar
    // only 20.
    const qreal margin
        = std::min(Metrics::startOffset, std::max(0.0, (width() - (right - left)) / 2));
    // Measuring against the running target means a second call during an animation works from
    // where the tabs are heading.
    const qreal target = m_scroll.isRunning() ? m_scroll.target() : m_scroll.value();
    // A tab past the leading side is aligned to its left minus margin; one past the trailing side
    // to its right plus margin.
    if (left - margin < target)
        scrollTo(left - margin, true);
    else if (right + margin > target + width())
        scrollTo(right + margin - width(), true);
}

void TabBar::wheelEvent(QWheelEvent *event)
{
    // Ignored wheel events go on to the parent, so a bar that fits does not block scrolling of the
    // page.
    if (!overflows()) {
        event->ignore();
        return;
    }
    // Either wheel axis moves along the tabs; down or forward goes toward the last tab.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    qreal delta = 0;
    // Pixel deltas, from high-resolution devices, are used as they are; otherwise each 120-unit
    // notch moves Metrics::wheelStep. One notch down gives -120, so the offset grows by wheelStep
    // toward the last tab.
    if (!pixels.isNull())
        delta = std::abs(pixels.x()) > std::abs(pixels.y()) ? pixels.x() : pixels.y();
    else
        delta = (std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y()) / 120.0
            * Metrics::wheelStep;
    const qreal from = m_scroll.isRunning() ? m_scroll.target() : m_scroll.value();
    scrollTo(from - delta, false);
    event->accept();
}

bool TabBar::eventFilter(QObject *watched, QEvent *event)
{
    // A tab reached by the keyboard scrolls into view.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < count(); ++i)
            if (item(i) == watched)
                ensureVisible(i);
    }
    return DestinationBar::eventFilter(watched, event);
}

bool TabBar::hasIcons() const
{
    for (int i = 0; i < count(); ++i)
        if (!destination(i).icon.isEmpty())
            return true;
    return false;
}

qreal TabBar::barHeight() const
{
    // One destination with an icon makes the whole bar tall, so every tab has the same height.
    return hasIcons() ? 64 : 48;
}

qreal TabBar::naturalWidth(int index) const
{
    const NavigationDestination &d = destination(index);
    const qreal text = QFontMetricsF(labelFont()).horizontalAdvance(d.label);
    // An icon tab stacks the label under the icon, and its badge sits on the icon, so only the
    // wider of the two counts; a text tab puts the badge inline after the label.
    const qreal content
        = d.icon.isEmpty() ? text + badgeWidth(d.badge) : std::max(text, Metrics::icon);
    return content + 2 * Metrics::tabPadding;
}

QSize TabBar::sizeHint() const
{
    qreal w = 0;
    for (int i = 0; i < count(); ++i)
        w += naturalWidth(i);
    // Matches leadingSpace(): only the startOffset alignment reserves room before the first tab.
    if (Theme::current().tabBarTheme.tabAlignment == TabAlignment::startOffset)
        w += Metrics::startOffset;
    return QSize(qCeil(w), qCeil(barHeight()));
}

QSize TabBar::minimumSizeHint() const
{
    // Width 0 is acceptable because overflowing tabs scroll instead of shrinking.
    return QSize(0, qCeil(barHeight()));
}

QList<QRectF> TabBar::tabRects() const
{
    QList<QRectF> rects;
    const qreal h = height();
    const TabAlignment alignment = Theme::current().tabBarTheme.tabAlignment;
    // Overflowing tabs ignore the alignment and keep natural widths, shifted by the clamped
    // offset.
    if (overflows()) {
        // Natural widths from the start, moved by the scroll.
        qreal x = leadingSpace() - std::clamp(m_scroll.value(), 0.0, maximumScroll());
        for (int i = 0; i < count(); ++i) {
            const qreal w = naturalWidth(i);
            rects.append(QRectF(x, 0, w, h));
            x += w;
        }
        return rects;
    }
    if (alignment == TabAlignment::fill) {
        // The zero check avoids dividing by zero with no tabs; a 360-wide bar with three tabs
        // gives 120 each.
        const qreal w = count() ? width() / qreal(count()) : 0;
        for (int i = 0; i < count(); ++i)
            rects.append(QRectF(i * w, 0, w, h));
        return rects;
    }
    qreal total = 0;
    for (int i = 0; i < count(); ++i)
        total += naturalWidth(i);
    // Center splits the spare width, clamped at 0: 240 of tabs in 360 start at 60. Any alignment
    // other than startOffset and center starts at 0.
    qreal x = alignment == TabAlignment::startOffset ? Metrics::startOffset
        : alignment == TabAlignment::center          ? std::max(0.0, (width() - total) / 2)
                                                     : 0.0;
    for (int i = 0; i < count(); ++i) {
        const qreal w = naturalWidth(i);
        rects.append(QRectF(x, 0, w, h));
        x += w;
    }
    return rects;
}

QRectF TabBar::indicatorAt(const QList<QRectF> &tabs, int index) const
{
    if (index < 0 || index >= tabs.size())
        return {};
    const TabBarThemeData &t = Theme::current().tabBarTheme;
    QRectF r = tabs.at(index);
    // The label-sized indicator spans the content, at least the icon width and at most the tab,
    // centred on the tab.
    if (t.indicatorSize == TabBarIndicatorSize::label) {
        const qreal content = naturalWidth(index) - 2 * Metrics::tabPadding;
        const qreal w = std::min(r.width(), std::max(content, Metrics::icon));
        r = QRectF(r.center().x() - w / 2, 0, w, r.height());
    }
    return QRectF(r.left(), r.bottom() - t.indicatorWeight, r.width(), t.indicatorWeight);
}

QRectF TabBar::indicatorNow(const QList<QRectF> &tabs) const
{
    const QRectF to = indicatorAt(tabs, currentIndex());
    const QRectF from = indicatorAt(tabs, previousIndex());
    const qreal p = selectionProgress();
    // An out-of-range previous index gives a null rect, so the indicator jumps straight to the
    // current tab.
    if (from.isNull() || p >= 1.0)
        return to;
    const auto lerp = [](qreal a, qreal b, qreal t) {
        return a + (b - a) * t;
    };
    qreal left;
    qreal right;
    // Moving right at p = 0.5, the right edge uses OutQuart (0.9375) and the left InQuart
    // (0.0625), so the indicator stretches almost to the new tab before its tail follows.
    if (Theme::current().tabBarTheme.indicatorAnimation == TabIndicatorAnimation::elastic) {
        // The leading edge runs ahead and the trailing one catches up: the indicator stretches.
        const qreal lead = QEasingCurve(QEasingCurve::OutQuart).valueForProgress(p);
        const qreal trail = QEasingCurve(QEasingCurve::InQuart).valueForProgress(p);
        const bool forward = to.left() > from.left();
        left = lerp(from.left(), to.left(), forward ? trail : lead);
        right = lerp(from.right(), to.right(), forward ? lead : trail);
    } else {
        const qreal t = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(p);
        left = lerp(from.left(), to.left(), t);
        right = lerp(from.right(), to.right(), t);
    }
    // Top and height come from the target, so only the horizontal edges animate.
    return QRectF(left, to.top(), right - left, to.height());
}

QRectF TabBar::indicatorRect() const
{
    return mirrored(indicatorNow(tabRects()));
}

void TabBar::layoutItems()
{
    // An offset left over from an overflow would otherwise shift tabs that now fit.
    if (!overflows() && m_scroll.value() != 0.0)
        m_scroll.setValue(0.0);
    const QList<QRectF> tabs = tabRects();
    // Installed on every layout pass so items created for new destinations also get the filter.
    for (int i = 0; i < count(); ++i)
        item(i)->installEventFilter(this);
    for (int i = 0; i < tabs.size(); ++i)
        placeItem(i, tabs.at(i));
}

void TabBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const TabBarThemeData &t = theme.tabBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = isRightToLeft();
    const QList<QRectF> tabs = tabRects();
    // No divider is drawn when its height is zero or its colour fully transparent.
    if (t.dividerHeight > 0 && t.dividerColor.alpha() > 0)
        painter.fillRect(QRectF(0, height() - t.dividerHeight, width(), t.dividerHeight),
                         t.dividerColor.toQColor());

    const QFont font = PaintUtil::font(theme, TextStyleRole::titleSmall);
    const QFontMetricsF fm(font);
    for (int i = 0; i < tabs.size(); ++i) {
        const QRectF tab = mirrored(tabs.at(i));
        // The colour follows selectedness(i), so labels fade between unselected and selected
        // colours as the selection animates.
        const QColor content
            = mix(t.unselectedLabelColor.toQColor(), t.labelColor.toQColor(), selectedness(i));
        QPainterPath shape;
        shape.addRect(tab);
        paintItemFeedback(painter, i, shape, content, tab.adjusted(3, 3, -3, -3), 4);

        const NavigationDestination &d = destination(i);
        const qreal textWidth = fm.horizontalAdvance(d.label);
        painter.setFont(font);
        painter.setPen(content);
        // Icon tabs put the icon 10 pixels from the top, the label 2 pixels below it and the badge
        // on the icon, then skip the inline text path.
        if (!d.icon.isEmpty()) {
            const QRectF icon(tab.center().x() - Metrics::icon / 2, tab.top() + 10, Metrics::icon,
                              Metrics::icon);
            MaterialIcon::paint(painter, icon, currentIndex() == i ? d.selectedIcon : d.icon,
                                content);
            painter.setPen(content);
            painter.drawText(QRectF(tab.left(), icon.bottom() + 2, tab.width(), fm.height()),
                             Qt::AlignHCenter | Qt::AlignTop, d.label);
            NavigationBadge::paint(painter, icon, d.badge, rtl);
            continue;
        }
        // Label and badge are centred as one group in left-to-right coordinates and then mirrored:
        // at centre 100 with a 60 label and 20 badge, the label spans 60 to 120.
        const qreal contentWidth = textWidth + badgeWidth(d.badge);
        const QRectF ltrText(tabs.at(i).center().x() - contentWidth / 2, 0, textWidth, height());
        painter.drawText(mirrored(ltrText), Qt::AlignCenter, d.label);
        if (!d.badge.isEmpty()) {
            // Inline after the label, vertically centred.
            const QRectF anchor(ltrText.right() + Metrics::badgeGap - Metrics::icon / 2 - 4,
                                height() / 2 - 4, Metrics::icon, Metrics::icon);
            NavigationBadge::paint(painter, mirrored(anchor), d.badge, rtl);
        }
    }
    // Painted last, over feedback and the divider; it is empty when no tab is current.
    const QRectF indicator = mirrored(indicatorNow(tabs));
    if (!indicator.isEmpty())
        Shape::fill(painter, topRounded(indicator, t.indicatorTopRadius), t.indicatorColor);
}
