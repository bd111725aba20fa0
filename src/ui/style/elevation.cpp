/*
 * Computes what elevation does to a surface: it tints or overlays the surface colour and casts a
 * soft drop shadow. A shadow is built from two rounded-rect layers, a key light and an ambient
 * light. Each layer is blurred by three box-blur passes and composited into one premultiplied
 * image, cached by size, radius, elevation, colour and pixel ratio. paintShadow() stretches a
 * small square template over large rects by nine slices and draws a full-size image for small
 * ones. shadowMargin() gives the room around the shape that both cases share.
 */
#include "ui/style/elevation.h"

#include "ui/style/paint_util.h"

#include <QCache>
#include <QPaintDevice>
#include <QPainter>
#include <array>
#include <cmath>

namespace {

QColor blend(const QColor &base, const QColor &top, qreal amount)
{
    // The amount is scaled by the top colour's alpha and clamped to 0 to 1, and the result keeps
    // the base alpha; white under opaque black at 0.5 gives mid grey.
    const qreal a = std::clamp(amount * top.alphaF(), qreal(0), qreal(1));
    return QColor::fromRgbF(base.redF() + (top.redF() - base.redF()) * a,
                            base.greenF() + (top.greenF() - base.greenF()) * a,
                            base.blueF() + (top.blueF() - base.blueF()) * a, base.alphaF());
}

// Three box blurs approximate a Gaussian; works on premultiplied ARGB in place.
void boxBlur(QImage &image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    // One scratch line sized for the longer side serves both directions. Each line is copied out
    // first, so writing results does not change pixels still to be read.
    std::vector<quint32> line(std::size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> quint32 & {
                // Vertical passes step down the scan lines at column l.
                return horizontal ? reinterpret_cast<quint32 *>(image.scanLine(l))[i]
                                  : reinterpret_cast<quint32 *>(image.scanLine(i))[l];
            };
            for (int i = 0; i < length; ++i)
                line[std::size_t(i)] = at(i);
            std::array<int, 4> sum {0, 0, 0, 0};
            const int window = 2 * radius + 1;
            // Indices outside the line add nothing, but the divisor stays the full window, so
            // edges fade toward transparent.
            auto add = [&](int i, int sign) {
                if (i < 0 || i >= length)
                    return;
                const quint32 p = line[std::size_t(i)];
                for (int c = 0; c < 4; ++c)
                    sum[std::size_t(c)] += sign * int((p >> (8 * c)) & 0xFF);
            };
            // This primes the window with the pixels from -radius to radius around the first
            // pixel.
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            for (int i = 0; i < length; ++i) {
                quint32 out = 0;
                for (int c = 0; c < 4; ++c)
                    out |= quint32(sum[std::size_t(c)] / window) << (8 * c);
                at(i) = out;
                // The window slides by dropping its first pixel and adding the next one.
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

struct ShadowLayer
{
    qreal offsetY;
    qreal blur;
    qreal opacity;
};

// A key light from above and an ambient light all around, both growing with elevation.
std::array<ShadowLayer, 2> layersFor(qreal e)
{
    // Elevation is capped at 24. At 4, the key layer is offset 2.4 with a blur of 5.4, and the
    // ambient layer is offset 0.6 with a blur of 3.0.
    const qreal spread = std::min(e, qreal(24));
    return {{{std::min(spread * 0.6, qreal(8)), 1.0 + spread * 1.1, 0.26},
             {std::min(spread * 0.15, qreal(2)), 1.0 + spread * 0.5, 0.20}}};
}

QString cacheKey(QSize size, qreal radius, qreal elevation, QRgb color, qreal dpr)
{
    // The key holds every input that affects the pixels; radius and elevation keep one decimal and
    // the pixel ratio two, so closer values share an image.
    return QStringLiteral("%1x%2/%3/%4/%5/%6")
        .arg(size.width())
        .arg(size.height())
        .arg(radius, 0, 'f', 1)
        .arg(elevation, 0, 'f', 1)
        .arg(color, 8, 16)
        .arg(dpr, 0, 'f', 2);
}

} // namespace

qreal Elevation::tintOpacity(qreal elevation)
{
    // Opacity is interpolated linearly between steps: at elevation 2 it is 0.05 + 0.03 × 0.5 =
    // 0.065, and anything above 12 gives 0.14.
    static constexpr std::array<std::pair<qreal, qreal>, 6> kSteps {
        {{0, 0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}}};
    if (elevation <= 0)
        return 0;
    for (std::size_t i = 1; i < kSteps.size(); ++i) {
        if (elevation <= kSteps[i].first) {
            const auto [e0, o0] = kSteps[i - 1];
            const auto [e1, o1] = kSteps[i];
            return o0 + (o1 - o0) * (elevation - e0) / (e1 - e0);
        }
    }
    return kSteps.back().second;
}

QColor Elevation::surfaceColor(const quillary::ThemeData &theme, const QColor &surface,
                               const QColor &tint, qreal elevation)
{
    if (elevation <= 0)
        return surface;
    if (theme.useMaterial3) {
        if (theme.removeElevationTint || tint.alpha() == 0)
            return surface;
        return blend(surface, tint, tintOpacity(elevation));
    }
    if (theme.applyElevationOverlayColor) {
        // At elevation 1, the overlay is (4.5 × ln 2 + 2) / 100, about 0.051 of onSurface.
        const qreal opacity = (4.5 * std::log(elevation + 1) + 2) / 100.0;
        return blend(surface, theme.colorScheme.onSurface(), opacity);
    }
    return surface;
}

bool Elevation::flatComponentHasShadow(const quillary::ThemeData &theme)
{
    // Flat components cast shadows in the older design always, and in Material 3 only when
    // elevationShadowsBack is set.
    return !theme.useMaterial3 || theme.elevationShadowsBack;
}

int Elevation::shadowMargin(qreal elevation)
{
    if (elevation <= 0)
        return 0;
    const auto layers = layersFor(elevation);
    // The margin comes from the key layer; at elevation 4, 5.4 × 1.5 + 2.4 = 10.5, which rounds up
    // to 11.
    return int(std::ceil(layers[0].blur * 1.5 + layers[0].offsetY));
}

namespace {

// The shadow of a `size` shape with `radius`, `margin` around it, rendered and cached.
const QImage &cachedShadow(QSize size, qreal radius, qreal elevation, const QColor &shadowColor,
                           qreal dpr)
{
    // Each image costs 1, so the cache keeps up to 96 shadows.
    static QCache<QString, QImage> cache(96);
    const int margin = Elevation::shadowMargin(elevation);
    const QString key = cacheKey(size, radius, elevation, shadowColor.rgba(), dpr);
    if (QImage *image = cache.object(key))
        return *image;
    // The image covers the shape plus the margin on every side, in device pixels.
    const QSize pixels = (QSizeF(size + QSize(2 * margin, 2 * margin)) * dpr).toSize();
    auto *rendered = new QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    rendered->fill(Qt::transparent);
    for (const ShadowLayer &layer : layersFor(elevation)) {
        QImage part(pixels, QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        {
            QPainter p(&part);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            QColor c = shadowColor;
            c.setAlphaF(shadowColor.alphaF() * layer.opacity);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // Each layer's shape sits `margin` in from the edges and is shifted down by the
            // layer's offset.
            const QRectF shape(QPointF(margin, margin + layer.offsetY), QSizeF(size));
            p.drawRoundedRect(shape, radius, radius);
        }
        // The box radius in device pixels is half the layer's blur times the pixel ratio; for
        // example, a blur of 5.4 at ratio 2 gives 5.
        boxBlur(part, int(std::lround(layer.blur * dpr / 2.0)));
        QPainter p(rendered);
        p.drawImage(0, 0, part);
    }
    // The pixel ratio lets the image draw at its logical size.
    rendered->setDevicePixelRatio(dpr);
    cache.insert(key, rendered, 1);
    return *rendered;
}

} // namespace

QImage Elevation::shadowImage(QSize size, qreal radius, qreal elevation, const QColor &shadowColor,
                              qreal dpr)
{
    return cachedShadow(size, radius, elevation, shadowColor, dpr);
}

void Elevation::paintShadow(QPainter &painter, const QRectF &rect, qreal radius, qreal elevation,
                            const QColor &shadowColor, bool coveredInside)
{
    // Nothing is drawn for no elevation, a transparent colour or an empty rect.
    if (elevation <= 0 || shadowColor.alpha() == 0 || rect.isEmpty())
        return;
    const qreal dpr = PaintUtil::targetPixelRatio(painter);
    const int margin = shadowMargin(elevation);
    const QSize size = rect.size().toSize();
    // Along a straight side a shadow does not change: a square shape just large enough for its
    // corners and their blur is rendered once and its middle stretched to any size (nine
    // slices), so tall cards and animated heights cost no new blur.
    const int reach = int(std::ceil(qMax<qreal>(0.0, radius))) + margin + 2;
    // With radius 8 and margin 11, reach is 21 and the square is 44. The template is 66 logical
    // wide with corners of 32, leaving a 2-pixel middle that is stretched.
    const int square = 2 * reach + 2;
    // A shape too small to slice gets its own full-size image.
    if (size.width() <= square || size.height() <= square) {
        painter.drawImage(QPointF(rect.left() - margin, rect.top() - margin),
                          cachedShadow(size, radius, elevation, shadowColor, dpr));
        return;
    }
    const QImage &image = cachedShadow(QSize(square, square), radius, elevation, shadowColor, dpr);
    const qreal full = square + 2 * margin; // logical size of the template
    const qreal corner = full / 2 - 1; // everything but the two middle pixels
    const QRectF target = rect.adjusted(-margin, -margin, margin, margin);
    const qreal xs[] = {0, corner, full - corner, full};
    const qreal ys[] = {0, corner, full - corner, full};
    const qreal tx[]
        = {target.left(), target.left() + corner, target.right() - corner, target.right()};
    const qreal ty[]
        = {target.top(), target.top() + corner, target.bottom() - corner, target.bottom()};
    // The raster engine hands pieces of 96 device rows or more to a thread pool and waits for
    // it: the stretched sides are drawn in shorter bands (each repeats the same source rows).
    const qreal band = qMax(1, int(90 / dpr));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The centre slice is skipped when the caller's surface will cover it.
            if (row == 1 && col == 1 && coveredInside)
                continue; // inside the shape's straight part, hidden by the surface
            const QRectF source(xs[col] * dpr, ys[row] * dpr, (xs[col + 1] - xs[col]) * dpr,
                                (ys[row + 1] - ys[row]) * dpr);
            const QRectF to(QPointF(tx[col], ty[row]), QPointF(tx[col + 1], ty[row + 1]));
            // Only the middle row is stretched vertically, so only it is drawn in bands; corners
            // and the top and bottom rows are drawn whole.
            if (row != 1) {
                painter.drawImage(to, image, source);
                continue;
            }
            for (qreal y = to.top(); y < to.bottom(); y += band)
                painter.drawImage(QRectF(to.left(), y, to.width(), qMin(band, to.bottom() - y)),
                                  image, source);
        }
    }
}
