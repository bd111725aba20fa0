/*
 * Works out where a destination's badge goes and paints it. rect places either a dot in the icon's
 * top-right corner, or a text pill starting 4 px right of the icon's centre and 4 px above its
 * top, then mirrors it for right-to-left. paint takes its outline from rect, so the drawn badge
 * and any hit area built on rect always agree.
 */
#include "ui/widgets/navigation/navigation_badge.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_metrics.h"

#include <QFontMetricsF>
#include <QPainter>

using quillary::TextStyleRole;
using Metrics = NavigationMetrics::NavigationBadge;

QRectF NavigationBadge::rect(const QRectF &icon, const QString &text, bool rtl)
{
    // Empty text means no badge; the null rectangle is what tells paint to draw nothing.
    if (text.isEmpty())
        return {};
    QRectF r;
    // Text of only whitespace (such as " ") gives the dot, flush with the icon's right and top
    // edges.
    if (text.trimmed().isEmpty()) {
        r = QRectF(icon.right() - Metrics::dot, icon.top(), Metrics::dot, Metrics::dot);
    } else {
        const QFontMetricsF fm(PaintUtil::font(TextStyleRole::labelSmall));
        // The width is never below the height, so one character yields a circle; two digits with a
        // 10 px advance give max(16, 10 + 8) = 18.
        const qreal w
            = std::max(Metrics::height, fm.horizontalAdvance(text) + 2 * Metrics::padding);
        r = QRectF(icon.center().x() + 4, icon.top() - 4, w, Metrics::height);
    }
    // Mirrors about the icon's horizontal centre: new right = icon.left + icon.right − old left.
    // For an icon spanning 0..24, the dot's left 18 becomes right 6, so the dot spans 0..6.
    if (rtl)
        r.moveRight(icon.left() + icon.right() - r.left());
    return r;
}

void NavigationBadge::paint(QPainter &painter, const QRectF &icon, const QString &text, bool rtl)
{
    const QRectF r = rect(icon, text, rtl);
    // The rectangle is empty when there is no badge.
    if (r.isEmpty())
        return;
    const quillary::ThemeData &theme = Theme::current();
    Shape::fill(painter, Shape::stadium(r), theme.colorScheme.error());
    // A dot has its fill only, no text.
    if (text.trimmed().isEmpty())
        return;
    painter.setFont(PaintUtil::font(theme, TextStyleRole::labelSmall));
    painter.setPen(theme.colorScheme.onError().toQColor());
    painter.drawText(r, Qt::AlignCenter, text);
}
