/*
 * Paints named assets in three fits (cover, contain, circle) and, where it can, keeps each
 * placement's result as an image in a process-wide cache keyed by name, fit, device size,
 * sub-pixel offset, scale and render hints. A cached image is drawn back onto the same device
 * pixels 1:1; placements the cache cannot represent (rotation or shear, opacity below 1, other
 * composition modes, empty areas, caching off) are painted directly. Caching is one global switch
 * shared by every caller.
 */
#include "ui/widgets/page/picture_paint.h"

#include "ui/style/app_assets.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Global switch read by kept on each paint; on by default.
bool g_caching = true;

// Kept pictures, by name and device placement; the cost is in KiB.
QCache<QString, QImage> &keptPictures()
{
    // A budget of 32 * 1024 KiB, that is 32 MiB; QCache drops the least recently accessed entries
    // beyond it.
    static QCache<QString, QImage> cache(32 * 1024);
    return cache;
}

QString placementKey(const QString &name, const QTransform &device, const QRectF &onDevice,
                     const QRect &pixels, QPainter::RenderHints hints)
{
    // The offset is the rect's position inside its first device pixel: left 10.25 over pixel 10
    // gives 0.250, so whole-pixel moves share an entry while different sub-pixel phases get their
    // own.
    return QStringLiteral("%1|%2x%3|%4,%5|%6,%7|%8")
        .arg(name)
        .arg(onDevice.width(), 0, 'f', 3)
        .arg(onDevice.height(), 0, 'f', 3)
        .arg(onDevice.left() - pixels.left(), 0, 'f', 3)
        .arg(onDevice.top() - pixels.top(), 0, 'f', 3)
        .arg(device.m11(), 0, 'f', 4)
        .arg(device.m22(), 0, 'f', 4)
        .arg(int(hints));
}

} // namespace

namespace PicturePaint {

void setCaching(bool on)
{
    g_caching = on;
}

bool caching()
{
    return g_caching;
}

namespace {

enum class Fit { cover, contain, circle };

void direct(QPainter &painter, const QRectF &rect, const QString &name, Fit fit)
{
    switch (fit) {
    case Fit::cover:
        AppAssets::paintCover(&painter, rect, name);
        break;
    case Fit::contain:
        AppAssets::paint(&painter, rect, name);
        break;
    case Fit::circle: {
        QPainterPath path;
        path.addEllipse(rect);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(path, Qt::IntersectClip);
        AppAssets::paintCover(&painter, rect, name);
        painter.restore();
        break;
    }
    }
}

void kept(QPainter &painter, const QRectF &rect, const QString &name, Fit fit)
{
    const QTransform device = painter.deviceTransform();
    // The cached image is drawn with the painter's own state, so only scale-and-translate
    // transforms, full opacity and SourceOver qualify.
    const bool keepable = g_caching && !rect.isEmpty() && device.type() <= QTransform::TxScale
        && painter.opacity() >= 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    const QRectF onDevice = device.mapRect(rect);
    const QRect pixels = onDevice.toAlignedRect();
    if (!keepable || pixels.isEmpty()) {
        direct(painter, rect, name, fit);
        return;
    }
    const QString key = placementKey(name, device, onDevice, pixels, painter.renderHints())
        + QLatin1Char('|') + QString::number(int(fit));
    QImage *image = keptPictures().object(key);
    if (!image) {
        image = new QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
        {
            // The same calls as a direct paint (the circle's clip too), moved so that the picture's
            // pixels start at 0,0.
            QPainter p(image);
            p.setRenderHints(painter.renderHints());
            // The device transform followed by a shift to the pixel rect's origin puts the picture
            // at 0,0 of the image, its fractional offset kept.
            p.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
            direct(p, rect, name, fit);
        }
        // Cost is at least 1 KiB: a 100×100 ARGB32 image of 40000 bytes costs 39.
        const qsizetype kib = qMax<qsizetype>(1, image->sizeInBytes() / 1024);
        // insert takes ownership; when it fails QCache deletes the image, so it is not used after
        // this.
        if (!keptPictures().insert(key, image, kib)) {
            // Larger than the whole cache: painted directly.
            direct(painter, rect, name, fit);
            return;
        }
        image = keptPictures().object(key);
    }
    // Back onto the same device pixels, 1:1.
    const QRectF target = device.inverted().mapRect(QRectF(pixels));
    painter.drawImage(target, *image, QRectF(image->rect()));
}

} // namespace

void cover(QPainter &painter, const QRectF &rect, const QString &name)
{
    kept(painter, rect, name, Fit::cover);
}

void contain(QPainter &painter, const QRectF &rect, const QString &name)
{
    kept(painter, rect, name, Fit::contain);
}

void circle(QPainter &painter, const QRectF &rect, const QString &name)
{
    kept(painter, rect, name, Fit::circle);
}

} // namespace PicturePaint
