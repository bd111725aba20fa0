/*
 * Blurs premultiplied ARGB images in place by running sliding-window box averages along every row
 * and then every column, three times over, and builds soft rounded-rectangle shadows on top of
 * that blur. boxPass handles one line of pixels. A step of 1 makes it walk a row, and a step of
 * the stride makes it walk a column. One scratch vector is shared by all passes. roundedShadow
 * paints the shape at device resolution, blurs it, and then tags the image with its device pixel
 * ratio.
 */
#include "ui/widgets/toast/toast_blur.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// One box pass over `count` pixels spaced `step` apart, edges extended.
void boxPass(QRgb *line, int count, int step, int radius, std::vector<QRgb> &scratch)
{
    // The line is copied first because writing the averages back into it would otherwise feed
    // already-blurred pixels into the window ahead of `i`.
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = line[i * step];
    const int window = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    auto add = [&](QRgb px, int sign) {
        sum[0] += sign * int(qAlpha(px));
        sum[1] += sign * int(qRed(px));
        sum[2] += sign * int(qGreen(px));
        sum[3] += sign * int(qBlue(px));
    };
    auto at = [&](int i) {
        return scratch[std::clamp(i, 0, count - 1)];
    };
    // This primes the window for pixel 0. Clamped indices repeat the edge pixel, so with radius 2
    // the window holds pixels 0, 0, 0, 1 and 2.
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        // Each input colour channel is at most its alpha, so the truncated averages keep that
        // property and the output stays valid premultiplied ARGB.
        line[i * step] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        // The window slides by adding the pixel that enters and dropping the one that leaves, so
        // each output costs the same work whatever the radius.
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

} // namespace

namespace ToastBlur {

void blur(QImage &image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    // The stride is bytesPerLine counted in QRgb units, so row y starts at `bits + y * stride`.
    const int stride = int(image.bytesPerLine() / sizeof(QRgb));
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    // Three box passes of half the radius make a near-Gaussian (sigma about radius / 2) that fades
    // out at about `radius`.
    const int passRadius = std::max(1, (radius + 1) / 2);
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxPass(bits + y * stride, w, 1, passRadius, scratch);
        for (int x = 0; x < w; ++x)
            boxPass(bits + x, h, stride, passRadius, scratch);
    }
}

QImage roundedShadow(const QSize &size, qreal radius, int blurRadius, const QColor &color,
                     qreal devicePixelRatio)
{
    // The image grows by blurRadius on every side so the fade has room. For example, a 300×60 size
    // with blurRadius 14 gives 328×88 logical pixels, and at ratio 2 that is 656×176 pixels.
    const QSize logical = size + QSize(2 * blurRadius, 2 * blurRadius);
    QImage image(logical * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(devicePixelRatio, devicePixelRatio);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(blurRadius, blurRadius, size.width(), size.height()), radius,
                          radius);
    }
    // The radius is converted to device pixels and halved. At blurRadius 14 and ratio 2 this gives
    // blur(14), which runs three passes of radius 7.
    blur(image, qRound(blurRadius * devicePixelRatio / 2.0));
    // Setting the ratio makes QPainter draw the image at its logical size.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace ToastBlur
