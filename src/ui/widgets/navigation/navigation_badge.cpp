#include "ui/widgets/navigation/navigation_badge.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QFontMetricsF>
#include <QPainter>

using quillary::TextStyleRole;

namespace {
constexpr qreal kDot = 6;
constexpr qreal kHeight = 16;
constexpr qreal kPadding = 4;
} // namespace

QRectF NavigationBadge::rect(const QRectF &icon, const QString &text, bool rtl)
{
    if (text.isEmpty())
        return {};
    QRectF r;
    if (text.trimmed().isEmpty()) {
        r = QRectF(icon.right() - kDot, icon.top(), kDot, kDot);
    } else {
        const QFontMetricsF fm(PaintUtil::font(TextStyleRole::labelSmall));
        const qreal w = std::max(kHeight, fm.horizontalAdvance(text) + 2 * kPadding);
        r = QRectF(icon.center().x() + 4, icon.top() - 4, w, kHeight);
    }
    if (rtl)
        r.moveRight(icon.left() + icon.right() - r.left());
    return r;
}

void NavigationBadge::paint(QPainter &painter, const QRectF &icon, const QString &text, bool rtl)
{
    const QRectF r = rect(icon, text, rtl);
    if (r.isEmpty())
        return;
    const quillary::ThemeData &theme = Theme::current();
    Shape::fill(painter, Shape::stadium(r), theme.colorScheme.error());
    if (text.trimmed().isEmpty())
        return;
    painter.setFont(PaintUtil::font(theme, TextStyleRole::labelSmall));
    painter.setPen(theme.colorScheme.onError().toQColor());
    painter.drawText(r, Qt::AlignCenter, text);
}
