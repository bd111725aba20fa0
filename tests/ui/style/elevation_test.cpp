// Shadows of large shapes are stitched from a small rendered square (nine slices); the result
// must match the shadow rendered in one piece.

#include "ui/style/elevation.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(ElevationShadow, SlicedShadowMatchesTheWholeRender)
{
    struct Case
    {
        QSize size;
        qreal radius;
        qreal elevation;
    };
    const Case cases[] = {{{400, 300}, 12, 2}, {{160, 900}, 28, 6}, {{700, 120}, 4, 12}};
    for (const Case &c : cases) {
        const int m = Elevation::shadowMargin(c.elevation);
        const QImage whole
            = Elevation::shadowImage(c.size, c.radius, c.elevation, QColor(0, 0, 0), 1.0);
        QImage sliced(c.size + QSize(2 * m, 2 * m), QImage::Format_ARGB32_Premultiplied);
        sliced.fill(Qt::transparent);
        {
            QPainter painter(&sliced);
            Elevation::paintShadow(painter, QRectF(QPointF(m, m), QSizeF(c.size)), c.radius,
                                   c.elevation, QColor(0, 0, 0));
        }
        ASSERT_EQ(whole.size(), sliced.size());
        int worst = 0;
        int shadowed = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                worst = qMax(worst, qAbs(qAlpha(whole.pixel(x, y)) - qAlpha(sliced.pixel(x, y))));
                shadowed += qAlpha(whole.pixel(x, y)) > 8;
            }
        EXPECT_LE(worst, 3) << c.size.width() << "x" << c.size.height();
        EXPECT_GT(shadowed, c.size.width()); // there is a shadow to compare
    }
}

} // namespace
