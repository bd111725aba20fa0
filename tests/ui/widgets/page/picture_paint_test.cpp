// Pictures kept at the device pixels they land on paint like the picture rendered anew: covering
// a rectangle, inside one and in a circle, at 1x, 1.5x and 2x, between two device pixels, and
// again after the size, the place or the pixel ratio changed (nothing kept for an earlier one
// is served for a later one).

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/page/picture_paint.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

enum class Kind { cover, contain, circle };

struct Placement
{
    QRectF rect;
    QPointF shift; // the painter's translation
    qreal dpr;
};

const QColor kBackground(0x30, 0x60, 0x90);

QImage paint(Kind kind, const QString &name, const Placement &at, bool keep)
{
    PicturePaint::setCaching(keep);
    QImage image(QSize(200, 160) * at.dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(at.dpr);
    image.fill(kBackground);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(at.shift);
        switch (kind) {
        case Kind::cover:
            PicturePaint::cover(painter, at.rect, name);
            break;
        case Kind::contain:
            PicturePaint::contain(painter, at.rect, name);
            break;
        case Kind::circle:
            PicturePaint::circle(painter, at.rect, name);
            break;
        }
    }
    PicturePaint::setCaching(true);
    return image;
}

TEST(PicturePaint, KeptPicturesPaintLikeFreshOnes)
{
    struct Case
    {
        const char *what;
        Kind kind;
        const char *name;
    };
    const Case cases[] = {
        {"raster cover", Kind::cover, "landing/screenshot_dark"},
        {"drawn cover", Kind::cover, "offers/offer-1"},
        {"coin inside a square", Kind::contain, "coins/btc"},
        {"avatar in a circle", Kind::circle, "avatars/avatar-2"},
        {"missing picture", Kind::cover, "offers/none"},
    };
    // In this order: each later placement differs from the ones kept before it.
    const Placement placements[] = {
        {{10, 8, 150, 100}, {0, 0}, 1.0},
        {{10, 8, 120, 100}, {0, 0}, 1.0}, // narrower
        {{10, 8.5, 120, 100}, {0.25, 0}, 1.0}, // between device pixels
        {{10, 8, 120, 100}, {0, 0}, 2.0}, // another pixel ratio
        {{10, 8.5, 120, 99.5}, {0.25, 0}, 1.5},
        {{10, 8, 150, 100}, {0, 0}, 1.0}, // the first one again
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        for (const Placement &at : placements) {
            const QImage fresh = paint(c.kind, name, at, false);
            const QImage first = paint(c.kind, name, at, true);
            const QImage again = paint(c.kind, name, at, true);
            const std::string where = std::string(c.what) + " at " + std::to_string(at.rect.width())
                + " wide, " + std::to_string(at.dpr) + "x";
            EXPECT_LE(worstChannelDifference(fresh, first), 2) << where;
            EXPECT_LE(worstChannelDifference(fresh, again), 2) << where;
            // The comparison sees the picture: its middle is not the background.
            const QPoint middle = ((at.rect.center() + at.shift) * at.dpr).toPoint();
            EXPECT_NE(fresh.pixel(middle), kBackground.rgb()) << where;
        }
    }
}

} // namespace
