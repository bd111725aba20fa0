// A rounded surface put together from cached corner and edge pieces must look like the same
// surface filled and stroked as whole shapes, at 1x and 2x, with and without a header band,
// an outline, a translucent fill or a painter opacity, and as thin as its two corners.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/rounded_surface.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QImage render(const QSize &size, qreal dpr, const QRectF &rect, const RoundedSurface::Look &look,
              qreal opacity, bool direct)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(0x30, 0x60, 0x90));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    if (direct)
        RoundedSurface::paintDirect(painter, rect, look);
    else
        RoundedSurface::paint(painter, rect, look);
    return image;
}

TEST(RoundedSurface, PiecesMatchTheWholeShape)
{
    struct Case
    {
        const char *name;
        QRectF rect;
        RoundedSurface::Look look;
        qreal opacity = 1.0;
    };
    const QColor divider(0, 0, 0, 0x1f);
    const Case cases[] = {
        {"plain card", {4, 2, 300, 420}, {.fill = QColor(0xfe, 0xf7, 0xff), .radius = 12}},
        {"header and outline",
         {4, 2, 300, 420},
         {.fill = QColor(0xfe, 0xf7, 0xff),
          .radius = 12,
          .band = QColor(0xf3, 0xed, 0xf7),
          .bandHeight = 57,
          .outline = divider,
          .outlineWidth = 0.7}},
        {"large radius, translucent fill and header",
         {10, 6, 240, 330},
         {.fill = QColor(0x20, 0x20, 0x28, 0xc0),
          .radius = 28.5,
          .band = QColor(0xff, 0xff, 0xff, 0x40),
          .bandHeight = 120,
          .outline = QColor(0xff, 0xff, 0xff, 0x60),
          .outlineWidth = 1.5}},
        {"scroll bar thumb",
         {300, 2, 6, 400},
         {.fill = QColor(0x1d, 0x1b, 0x20, 0x52), .radius = 3}},
        {"header and translucent band under a painter opacity",
         {4, 2, 300, 420},
         {.fill = QColor(0xfe, 0xf7, 0xff),
          .radius = 12,
          .band = QColor(0x60, 0x20, 0x90, 0x80),
          .bandHeight = 57,
          .outline = divider,
          .outlineWidth = 0.7},
         0.5},
        {"square corners", {0, 0, 200, 150}, {.fill = QColor(Qt::white), .radius = 0}},
    };
    for (const Case &c : cases) {
        for (const qreal dpr : {1.0, 2.0}) {
            const QSize size(320, 440);
            const QImage direct = render(size, dpr, c.rect, c.look, c.opacity, true);
            const QImage pieced = render(size, dpr, c.rect, c.look, c.opacity, false);
            EXPECT_LE(worstChannelDifference(direct, pieced), 2) << c.name << " at " << dpr << "x";
            // The comparison sees the surface: its middle differs from the background.
            const QPoint middle = (c.rect.center() * dpr).toPoint();
            EXPECT_NE(direct.pixel(middle), QColor(0x30, 0x60, 0x90).rgb()) << c.name;
        }
    }
}

} // namespace
