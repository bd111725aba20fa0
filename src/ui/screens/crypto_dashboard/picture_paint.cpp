/*
 * Draws named assets either filling a rectangle with their aspect kept and the overflow clipped,
 * or filling a circle, which adds an elliptical clip and then uses the same cover drawing.
 */
#include "ui/screens/crypto_dashboard/picture_paint.h"

#include "ui/style/app_assets.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

QSizeF naturalSize(const QString &name)
{
    const QString file = AppAssets::path(name);
    if (file.isEmpty())
        return {};
    if (file.endsWith(QLatin1String(".svg")))
        return QSvgRenderer(file).defaultSize();
    return QImageReader(file).size();
}

} // namespace

namespace PicturePaint {

void cover(QPainter &painter, const QRectF &rect, const QString &name)
{
    QSizeF size = naturalSize(name);
    QRectF target = rect;
    // With no known size the picture is drawn into the rect as given. Otherwise a 200×100 picture
    // in a 100×100 rect scales to 200×100 and is centred, so 50 pixels are cut on each side.
    if (!size.isEmpty()) {
        size.scale(rect.size(), Qt::KeepAspectRatioByExpanding);
        target = QRectF(QPointF(), size);
        target.moveCenter(rect.center());
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    AppAssets::paint(&painter, target, name);
    painter.restore();
}

void circle(QPainter &painter, const QRectF &rect, const QString &name)
{
    QPainterPath path;
    path.addEllipse(rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(path, Qt::IntersectClip);
    cover(painter, rect, name);
    painter.restore();
}

} // namespace PicturePaint
