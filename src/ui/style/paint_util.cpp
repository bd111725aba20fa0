/*
 * Implements PaintUtil's theme font lookup, detection of the pixel ratio of the real paint target,
 * and icon and text drawing for the style's painters.
 */
#include "ui/style/paint_util.h"

#include "ui/style/material_icon.h"
#include "ui/style/theme.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace PaintUtil {

QFont font(const quillary::ThemeData &theme, quillary::TextStyleRole role)
{
    return theme.textTheme.style(role).toFont();
}

// Uses the theme that is current at call time.
QFont font(quillary::TextStyleRole role)
{
    return font(Theme::current(), role);
}

qreal targetPixelRatio(const QPainter &painter)
{
    // A widget's painter is redirected to where it is rendered (the backing store, or the image
    // of QWidget::render); the engine's device is that target, device() the widget itself.
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *target
        = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    // Never below 1, and 1 when there is no device at all.
    return target ? qMax<qreal>(1.0, target->devicePixelRatioF()) : 1.0;
}

void drawIcon(QPainter &painter, const QRectF &rect, const QIcon &icon, const QColor &color,
              bool enabled)
{
    if (icon.isNull() || rect.isEmpty())
        return;
    // Material icons are painted as glyphs at any size. Their own colour wins over `color` and is
    // faded to 38% when disabled; an icon with no colour of its own takes `color` as given.
    if (MaterialIcon::isMaterialIcon(icon)) {
        QColor c = MaterialIcon::colorOf(icon);
        if (!c.isValid())
            c = color;
        else if (!enabled)
            c = withAlpha(c, 0.38);
        MaterialIcon::paint(painter, rect, MaterialIcon::nameOf(icon), c,
                            MaterialIcon::variantOf(icon));
        return;
    }
    // Raster icons are fetched at the rect's shorter side and the target ratio, then centred by
    // their logical size, which may be smaller than the size asked for.
    const int side = qFloor(qMin(rect.width(), rect.height()));
    const qreal dpr = targetPixelRatio(painter);
    const QPixmap pm
        = icon.pixmap(QSize(side, side), dpr, enabled ? QIcon::Normal : QIcon::Disabled);
    const QSizeF logical = QSizeF(pm.size()) / pm.devicePixelRatio();
    painter.drawPixmap(
        QPointF(rect.center().x() - logical.width() / 2, rect.center().y() - logical.height() / 2),
        pm);
}

void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    // The painter's direction is restored afterwards so later drawing keeps the caller's
    // direction.
    const Qt::LayoutDirection direction = painter.layoutDirection();
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    painter.drawText(rect, flags, text);
    painter.setLayoutDirection(direction);
}

} // namespace PaintUtil
