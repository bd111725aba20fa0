#include "ui/widgets/page/picture_paint.h"

#include "ui/style/app_assets.h"

#include <QPainter>
#include <QPainterPath>

namespace PicturePaint {

void circle(QPainter &painter, const QRectF &rect, const QString &name)
{
    QPainterPath path;
    path.addEllipse(rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(path, Qt::IntersectClip);
    AppAssets::paintCover(&painter, rect, name);
    painter.restore();
}

} // namespace PicturePaint
