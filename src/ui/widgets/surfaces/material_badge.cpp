/*
 * Sizes and paints Material badges: an empty label gives a dot, and any other label gives a
 * stadium-shaped pill at least as wide as it is high. The badge is filled in the error colour,
 * with the label in the on-error colour. The static badgeRect and paint let other components draw
 * a badge on an icon they paint themselves. The widget's own paintEvent reuses paint over its
 * whole rectangle.
 */
#include "ui/widgets/surfaces/material_badge.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/surfaces/surface_metrics.h"

#include <QPainter>
#include <QtMath>

using namespace quillary;
using Metrics = SurfaceMetrics::MaterialBadge;

namespace {

qreal labelWidth(const QString &label)
{
    const QFontMetricsF fm(PaintUtil::font(TextStyleRole::labelSmall));
    // The text width plus 4 px on each side, but never narrower than the height, so a single digit
    // gives a round badge instead of a narrow pill.
    return std::max(Metrics::height, fm.horizontalAdvance(label) + 8);
}
} // namespace

MaterialBadge::MaterialBadge(const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
{
    AccessibleState::setRole(this, QAccessible::StaticText);
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MaterialBadge::setLabel(const QString &label)
{
    m_label = label;
    setAccessibleName(label);
    updateGeometry();
    update();
}

QSize MaterialBadge::sizeHint() const
{
    if (m_label.isEmpty())
        return QSize(Metrics::dot, Metrics::dot);
    return QSize(qCeil(labelWidth(m_label)), Metrics::height);
}

QRectF MaterialBadge::badgeRect(const QRectF &icon, const QString &label, bool rightToLeft)
{
    if (label.isEmpty()) {
        // The dot sits inside the icon's top end corner: top right in left-to-right layouts, top
        // left in right-to-left ones.
        const qreal x = rightToLeft ? icon.left() : icon.right() - Metrics::dot;
        return QRectF(x, icon.top(), Metrics::dot, Metrics::dot);
    }
    // A large badge starts 12 into the icon and overlaps its top by 2.
    const qreal w = labelWidth(label);
    // For a 24-wide icon at x 0 and a 20-wide badge, the badge starts at x 12 left to right, or at
    // 24 − 12 − 20 = −8 right to left, overhanging the icon's left edge.
    const qreal x = rightToLeft ? icon.right() - 12 - w : icon.left() + 12;
    return QRectF(x, icon.top() - 2, w, Metrics::height);
}

void MaterialBadge::paint(QPainter &painter, const QRectF &rect, const QString &label)
{
    const ThemeData &theme = Theme::current();
    // save and restore leave the caller's painter as it was, since paint may run inside another
    // widget's paintEvent.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Shape::fill(painter, Shape::stadium(rect), theme.colorScheme.error());
    if (!label.isEmpty()) {
        painter.setFont(PaintUtil::font(theme, TextStyleRole::labelSmall));
        painter.setPen(theme.colorScheme.onError().toQColor());
        PaintUtil::drawText(painter, rect, Qt::AlignCenter, label);
    }
    painter.restore();
}

void MaterialBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_label);
}
