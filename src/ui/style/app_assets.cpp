/*
 * Resolves picture names to files in the ":/assets/" resources by trying SVG, PNG and JPG in that
 * order. It draws them either fitted inside a rectangle or covering it. It falls back to a
 * translucent grey rounded placeholder when no file is found or the file fails to load. pixmap
 * renders through the fitting paint into a transparent buffer sized for the device pixel ratio.
 * The licence texts are read from resource files on each call of licenses.
 */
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
    // The corner radius is an eighth of the shorter side: a 64×48 rect gets 6.
    const qreal radius = qMin(rect.width(), rect.height()) / 8;
    painter->drawRoundedRect(rect, radius, radius);
    painter->restore();
}

QString resourceText(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty string, so the licence entry built from it has
    // no text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    // Counts from 1 inclusive: numbered("hero-", 3) gives hero-1, hero-2, hero-3.
    for (int i = 1; i <= count; ++i)
        list << prefix + QString::number(i);
    return list;
}
} // namespace

namespace AppAssets {

const QStringList &names()
{
    // Built once on first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList all = [] {
        QStringList list {QStringLiteral("coins/btc"), QStringLiteral("coins/eth"),
                          QStringLiteral("coins/ltc"), QStringLiteral("coins/xrp")};
        list << numbered(QStringLiteral("avatars/avatar-"), 9)
             << numbered(QStringLiteral("products/product-"), 5)
             << numbered(QStringLiteral("offers/offer-"), 3)
             << numbered(QStringLiteral("carousel/hero-"), 6) << QStringLiteral("patterns/pattern")
             << QStringLiteral("patterns/user-bg") << QStringLiteral("logo/app_logo")
             << QStringLiteral("pages/error") << QStringLiteral("pages/maintenance")
             << QStringLiteral("maps/world") << QStringLiteral("signature/signature");
        return list;
    }();
    return all;
}

QList<LicenseEntry> licenses()
{
    // These two texts are read once per call and reused by several entries below.
    const QString cc0 = resourceText(QStringLiteral(":/assets/licenses/cryptocurrency-icons.txt"));
    const QString ccBy = resourceText(QStringLiteral(":/assets/licenses/svg-maps-world.txt"));
    // Each entry pairs one or more package names with its text. Some entries put a notice line
    // ahead of a shared text.
    return {
        {{QStringLiteral("cryptocurrency-icons")}, cc0},
        {{QStringLiteral("@dicebear/lorelei")},
         QStringLiteral("Avatars: remix of \"Lorelei\" by Lisa Wischofsky, licensed under CC0 "
                        "1.0.\n\n")
             + cc0},
        {{QStringLiteral("@twemoji/svg")},
         QStringLiteral("Emoji graphics: Copyright 2019 Twitter, Inc and other contributors, "
                        "licensed under CC BY 4.0.\n\n")
             + ccBy + QStringLiteral("\n\n")
             + resourceText(QStringLiteral(":/assets/licenses/twemoji-svg.txt"))},
        {{QStringLiteral("@svg-maps/world")},
         QStringLiteral("World map outlines, licensed under CC BY 4.0.\n\n") + ccBy},
        {{QStringLiteral("hero-patterns")},
         resourceText(QStringLiteral(":/assets/licenses/hero-patterns.txt"))},
        {{QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans Devanagari"),
          QStringLiteral("Noto Sans Bengali")},
         resourceText(QStringLiteral(":/assets/licenses/noto-sans-scripts.txt"))},
        {{QStringLiteral("Dancing Script")},
         resourceText(QStringLiteral(":/assets/fonts/OFL-dancing-script.txt"))},
        {{QStringLiteral("material-icons")},
         resourceText(QStringLiteral(":/assets/fonts/material-icons-LICENSE.txt"))},
    };
}

QString path(const QString &name)
{
    // The first existing extension wins, so a name with both an .svg and a .png resolves to the
    // SVG.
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
    // An empty path fails this test and the next one, and ends on the placeholder.
    if (file.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(file);
        // An SVG that fails to parse falls through to the placeholder; it is not tried as an
        // image.
        if (renderer.isValid()) {
            QSizeF size = renderer.defaultSize();
            // Scaling keeps the aspect ratio: a 100×50 SVG in a 40×40 rect becomes 40×20, centred
            // with 10 spare above and below.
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

void paintCover(QPainter *painter, const QRectF &rect, const QString &name)
{
    const QString file = path(name);
    QSizeF size;
    QSvgRenderer renderer;
    QImage image;
    // Only the size is read first. An empty size means nothing loaded, and the placeholder is
    // drawn.
    if (file.endsWith(QLatin1String(".svg")) && renderer.load(file))
        size = renderer.defaultSize();
    else if (!file.isEmpty() && image.load(file))
        size = image.size();
    if (size.isEmpty()) {
        paintPlaceholder(painter, rect);
        return;
    }
    // Expanding makes the picture at least as large as rect on both sides: 100×50 in 40×40 gives
    // 80×40, and the clip cuts 20 off each side.
    size.scale(rect.size(), Qt::KeepAspectRatioByExpanding);
    QRectF target(QPointF(), size);
    target.moveCenter(rect.center());
    painter->save();
    // Intersecting keeps any clip the caller already set.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // A null image means the SVG branch loaded, so the renderer draws.
    if (image.isNull())
        renderer.render(painter, target);
    else
        painter->drawImage(target, image);
    painter->restore();
}

QPixmap pixmap(const QString &name, const QSize &logicalSize, qreal devicePixelRatio)
{
    // The buffer is in device pixels: 32×32 at ratio 2 is 64×64, while painting still uses the
    // 32×32 logical rect.
    QPixmap result(logicalSize * devicePixelRatio);
    result.setDevicePixelRatio(devicePixelRatio);
    // The transparent fill keeps the background clear behind a placeholder or behind transparent
    // parts of a picture.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(&painter, QRectF(QPointF(), QSizeF(logicalSize)), name);
    return result;
}

} // namespace AppAssets
