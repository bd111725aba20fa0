#include "ui/style/rounded_surface.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// The raster engine fills spans of fewer than 96 rows in the calling thread.
constexpr int kInlineDeviceRows = 90;

bool isWhole(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

// Logical rows per piece so that each piece stays below the engine's threading threshold.
int bandRows(qreal dpr)
{
    return qMax(1, int(kInlineDeviceRows / dpr));
}

QString templateKey(const RoundedSurface::Look &look, int side, qreal dpr)
{
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
        .arg(side)
        .arg(look.radius, 0, 'f', 3)
        .arg(look.fill.rgba(), 8, 16)
        .arg(look.bandHeight > 0 ? look.band.rgba() : 0u, 8, 16)
        .arg(look.outline.rgba(), 8, 16)
        .arg(look.outlineWidth, 0, 'f', 3)
        .arg(dpr, 0, 'f', 2);
}

// A surface of `side` x `side` logical pixels (corners of `reach`, two straight pixels between
// them) with the band over its top `reach + 1` rows, rendered at `dpr` and cached.
const QImage &cornerTemplate(const RoundedSurface::Look &look, int reach, qreal dpr)
{
    static QCache<QString, QImage> cache(64);
    const int side = 2 * reach + 2;
    const QString key = templateKey(look, side, dpr);
    if (QImage *image = cache.object(key))
        return *image;
    auto *image = new QImage(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    image->setDevicePixelRatio(dpr);
    image->fill(Qt::transparent);
    {
        QPainter p(image);
        RoundedSurface::Look small = look;
        small.bandHeight = look.bandHeight > 0 ? reach + 1 : 0;
        RoundedSurface::paintDirect(p, QRectF(0, 0, side, side), small);
    }
    cache.insert(key, image, 1);
    return *image;
}

void fillInBands(QPainter &painter, const QRectF &rect, const QColor &color, qreal dpr)
{
    if (rect.isEmpty() || color.alpha() == 0)
        return;
    if (color.alpha() == 255) { // opaque fills are plain memory fills
        painter.fillRect(rect, color);
        return;
    }
    const int step = bandRows(dpr);
    for (qreal y = rect.top(); y < rect.bottom(); y += step)
        painter.fillRect(QRectF(rect.left(), y, rect.width(), qMin<qreal>(step, rect.bottom() - y)),
                         color);
}

// Draws the logical `source` part of `image` stretched over `target`, in bands of few rows.
void drawPiece(QPainter &painter, const QRectF &target, const QImage &image, const QRectF &source,
               qreal dpr)
{
    if (target.isEmpty())
        return;
    const QRectF pixels(source.topLeft() * dpr, source.size() * dpr);
    const int step = bandRows(dpr);
    for (qreal y = target.top(); y < target.bottom(); y += step) {
        const QRectF part(target.left(), y, target.width(), qMin<qreal>(step, target.bottom() - y));
        // A stretched piece repeats one row (or column); a piece drawn 1:1 is split with it.
        QRectF from = pixels;
        if (source.height() == target.height())
            from = QRectF(pixels.left(), pixels.top() + (y - target.top()) * dpr, pixels.width(),
                          part.height() * dpr);
        painter.drawImage(part, image, from);
    }
}

} // namespace

void RoundedSurface::paintDirect(QPainter &painter, const QRectF &rect, const Look &look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = Shape::roundedRect(rect, look.radius);
    Shape::fill(painter, shape, look.fill);
    if (look.bandHeight > 0) {
        QPainterPath band;
        band.addRect(QRectF(rect.left(), rect.top(), rect.width(), look.bandHeight));
        Shape::fill(painter, shape.intersected(band), look.band);
    }
    Shape::stroke(painter, rect, look.radius, look.outlineWidth, look.outline);
    painter.restore();
}

void RoundedSurface::paint(QPainter &painter, const QRectF &rect, const Look &look)
{
    const qreal dpr = PaintUtil::targetPixelRatio(painter);
    const QTransform world = painter.transform();
    const int reach = qMax(1, int(std::ceil(qMax<qreal>(look.radius, look.outlineWidth) - 1e-6)));
    const int side = 2 * reach + 2;
    const bool band = look.bandHeight > 0;
    // The template holds its layers already blended: with a painter opacity or another mode the
    // layers must be painted one by one.
    const bool plain = painter.opacity() >= 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    // Pieces meet exactly only on whole device pixels, and need room for two corners each way
    // (a stadium as thin as its two corners has no straight part between them).
    const bool aligned = plain && isWhole(dpr) && world.type() <= QTransform::TxTranslate
        && isWhole(world.dx()) && isWhole(world.dy()) && isWhole(rect.left()) && isWhole(rect.top())
        && isWhole(rect.width()) && isWhole(rect.height()) && isWhole(look.bandHeight);
    if (!aligned || rect.width() < 2 * reach || rect.height() < 2 * reach
        || (band && (look.bandHeight < reach + 1 || look.bandHeight > rect.height() - reach - 1))) {
        paintDirect(painter, rect, look);
        return;
    }
    const QImage &image = cornerTemplate(look, reach, dpr);
    const qreal r = reach;
    const qreal x0 = rect.left();
    const qreal y0 = rect.top();
    const qreal x1 = rect.right();
    const qreal y1 = rect.bottom();
    const qreal far = reach + 2; // template offset of the right and bottom corners
    const qreal bandEnd = band ? y0 + look.bandHeight : y0 + r;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Corners, 1:1.
    drawPiece(painter, QRectF(x0, y0, r, r), image, QRectF(0, 0, r, r), dpr);
    drawPiece(painter, QRectF(x1 - r, y0, r, r), image, QRectF(far, 0, r, r), dpr);
    drawPiece(painter, QRectF(x0, y1 - r, r, r), image, QRectF(0, far, r, r), dpr);
    drawPiece(painter, QRectF(x1 - r, y1 - r, r, r), image, QRectF(far, far, r, r), dpr);
    // Top and bottom edges: one straight column stretched.
    drawPiece(painter, QRectF(x0 + r, y0, x1 - x0 - 2 * r, r), image, QRectF(r, 0, 1, r), dpr);
    drawPiece(painter, QRectF(x0 + r, y1 - r, x1 - x0 - 2 * r, r), image, QRectF(r, far, 1, r),
              dpr);
    // Side edges: the band's straight row, then the body's.
    for (const qreal x : {x0, x1 - r}) {
        const qreal from = x == x0 ? 0 : far;
        drawPiece(painter, QRectF(x, y0 + r, r, bandEnd - y0 - r), image, QRectF(from, r, r, 1),
                  dpr);
        drawPiece(painter, QRectF(x, bandEnd, r, y1 - r - bandEnd), image,
                  QRectF(from, r + 1, r, 1), dpr);
    }
    // The inside: plain rectangles.
    const QRectF inside(QPointF(x0 + r, y0 + r), QPointF(x1 - r, y1 - r));
    fillInBands(painter, inside, look.fill, dpr);
    if (band)
        fillInBands(painter,
                    QRectF(QPointF(inside.left(), inside.top()), QPointF(inside.right(), bandEnd)),
                    look.band, dpr);
    painter.restore();
}
