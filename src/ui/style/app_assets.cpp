#include "ui/style/app_assets.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {
void paintPlaceholder(QPainter *painter, const QRectF &rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x80, 0x80, 0x80, 0x40));
    const qreal radius = qMin(rect.width(), rect.height()) / 8;
    painter->drawRoundedRect(rect, radius, radius);
    painter->restore();
}
} // namespace

namespace AppAssets {

QString path(const QString &name)
{
    for (const char *suffix : {".svg", ".png", ".jpg"}) {
        const QString candidate = QStringLiteral(":/assets/") + name + QLatin1String(suffix);
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

bool exists(const QString &name)
{
    return !path(name).isEmpty();
}

void paint(QPainter *painter, const QRectF &rect, const QString &name)
{
    const QString file = path(name);
    if (file.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(file);
        if (renderer.isValid()) {
            QSizeF size = renderer.defaultSize();
            size.scale(rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(rect.center());
            renderer.render(painter, target);
            return;
        }
    } else if (!file.isEmpty()) {
        QImage image(file);
        if (!image.isNull()) {
            QSizeF size = image.size();
            size.scale(rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(rect.center());
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(target, image);
            painter->restore();
            return;
        }
    }
    paintPlaceholder(painter, rect);
}

QPixmap pixmap(const QString &name, const QSize &logicalSize, qreal devicePixelRatio)
{
    QPixmap result(logicalSize * devicePixelRatio);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(&painter, QRectF(QPointF(), QSizeF(logicalSize)), name);
    return result;
}

} // namespace AppAssets
