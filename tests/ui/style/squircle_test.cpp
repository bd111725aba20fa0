// Squircle shapes: corner size limits, path extents, the stadium's orientation and box,
// interpolation, equality and painting.

#include "ui/style/squircle_border.h"
#include "ui/style/squircle_stadium_border.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(SquircleBorder, CornerSizeIsLimitedByTheShortSide)
{
    // One row per case: the requested radius, the rectangle's size and the radius expected after
    // limiting.
    struct Case
    {
        qreal radius;
        QSizeF size;
        qreal limited;
    };
    // The expected values follow a divisor of 2 + 1.0573 × shortSide / 200; for 40×40 that is
    // 2.21146, and 40 / 2.21146 ≈ 18.09, below the requested 100.
    const Case cases[] = {
        {12, {200, 90}, 12}, // 90 / 2.475785 ≈ 36.35 leaves 12 alone
        {100, {40, 40}, 40 / (2 + 1.0573 * 0.2)}, // ≈ 18.09
        {-5, {100, 100}, 0}, // negative: square corners
        {100, {400, 300}, 300 / (2 + 1.0573 * 1.5)}, // the divisor is not clamped past 200
    };
    // The 1e-9 tolerance means the table's formula must match the implementation exactly; the
    // message names the radius and size of a failing row.
    for (const Case &c : cases)
        EXPECT_NEAR(SquircleBorder::limitedRadius(c.radius, QRectF(QPointF(0, 0), c.size)),
                    c.limited, 1e-9)
            << c.radius << " on " << c.size.width() << "x" << c.size.height();
    // The 40×40 row is also checked against a plain number, so the table's formula cannot drift
    // together with the implementation.
    EXPECT_NEAR(SquircleBorder::limitedRadius(100, QRectF(0, 0, 40, 40)), 18.0878, 1e-3);
}

TEST(SquircleBorder, PathFillsTheRectangleButItsCorners)
{
    // The rectangle is moved off the origin, so the path must follow the rectangle's position and
    // not just its size.
    const QRectF rect(10, 20, 200, 90);
    const QPainterPath rounded = SquircleBorder(12).outerPath(rect);
    EXPECT_NEAR(rounded.boundingRect().left(), rect.left(), 1e-6);
    EXPECT_NEAR(rounded.boundingRect().right(), rect.right(), 1e-6);
    EXPECT_NEAR(rounded.boundingRect().top(), rect.top(), 1e-6);
    EXPECT_NEAR(rounded.boundingRect().bottom(), rect.bottom(), 1e-6);
    // At 12 × 1.6 = 19.2 in from the left and 0.5 below the top the point lies past the curve,
    // which ends at 12 × 1.5287 ≈ 18.3.
    EXPECT_TRUE(rounded.contains(rect.center()));
    // The straight top side starts 1.5287 radii in from the corner.
    EXPECT_TRUE(rounded.contains(QPointF(rect.left() + 12 * 1.6, rect.top() + 0.5)));
    for (const QPointF corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        // Each probe steps 2 units along the diagonal from the corner towards the centre; it is
        // inside the rectangle but must fall in the cut-away corner.
        const QPointF inward = rect.center() - corner;
        const QPointF nearCorner = corner + inward / std::hypot(inward.x(), inward.y()) * 2;
        EXPECT_FALSE(rounded.contains(nearCorner)) << nearCorner.x() << "," << nearCorner.y();
    }
    // A negative radius leaves the corners square.
    const QPainterPath square = SquircleBorder(-3).outerPath(rect);
    EXPECT_TRUE(square.contains(rect.topLeft() + QPointF(0.5, 0.5)));
    // With no side given, the inner path is the same path as the outer one.
    EXPECT_EQ(SquircleBorder(-3).innerPath(rect), square);
}

TEST(SquircleBorder, ScalingInterpolationEqualityAndText)
{
    const SquircleBorder four(4), eight(8), twelve(12);
    EXPECT_TRUE(SquircleBorder(8) == eight);
    EXPECT_FALSE(four == eight);
    EXPECT_FALSE(eight == SquircleStadiumBorder());
    // The dynamic_cast to a reference throws std::bad_cast if the result is another shape, which
    // fails the test.
    auto radiusOf = [](const std::shared_ptr<const ShapeBorder> &s) {
        return dynamic_cast<const SquircleBorder &>(*s).radius();
    };
    // Halfway from 4 to 12 is 4 + 0.5 × 8 = 8, whichever of the two borders starts the call.
    EXPECT_DOUBLE_EQ(radiusOf(four.lerpTo(&twelve, 0.5)), 8);
    EXPECT_DOUBLE_EQ(radiusOf(twelve.lerpFrom(&four, 0.5)), 8);
    // From nothing the border scales up from zero: 12 × 0.25 = 3.
    EXPECT_DOUBLE_EQ(radiusOf(twelve.lerpFrom(nullptr, 0.25)), 3);
    EXPECT_DOUBLE_EQ(radiusOf(twelve.scale(2)), 24);
    const SquircleStadiumBorder stadium;
    // Between a squircle and a stadium neither direction interpolates; both return nullptr.
    EXPECT_EQ(twelve.lerpFrom(&stadium, 0.5), nullptr);
    EXPECT_EQ(twelve.lerpTo(&stadium, 0.5), nullptr);
    EXPECT_EQ(eight.toString(), QStringLiteral("SquircleBorder(8)"));
}

TEST(SquircleStadiumBorder, OrientationAndBox)
{
    struct Case
    {
        QSizeF size;
        bool horizontal;
        QSizeF box;
    };
    // A square counts as horizontal, and its stadium fills the width but only about 67.3% of the
    // height.
    const Case cases[] = {
        {{200, 90}, true, {200, 90}},
        {{90, 200}, false, {90, 200}},
        {{100, 100}, true, {100, 100 * 0.6729140090929906}}, // R ≈ 22.01
    };
    for (const Case &c : cases) {
        const QRectF rect(QPointF(0, 0), c.size);
        EXPECT_EQ(SquircleStadiumBorder::isHorizontal(rect, 0), c.horizontal) << c.size.width();
        const QRectF bounds = SquircleStadiumBorder().outerPath(rect).boundingRect();
        EXPECT_NEAR(bounds.width(), c.box.width(), 1e-3) << c.size.width();
        EXPECT_NEAR(bounds.height(), c.box.height(), 1e-3) << c.size.width();
        // Whatever its orientation, the stadium's box is centred on the rectangle.
        EXPECT_NEAR(bounds.center().x(), rect.center().x(), 1e-3);
        EXPECT_NEAR(bounds.center().y(), rect.center().y(), 1e-3);
    }
}

TEST(SquircleStadiumBorder, SideShrinksTheInnerPathAndInterpolates)
{
    const BorderSide red {QColor(Qt::red), 4, BorderSide::Style::solid};
    const SquircleStadiumBorder outlined(red);
    const QRectF rect(0, 0, 200, 90);
    const QRectF outer = outlined.outerPath(rect).boundingRect();
    const QRectF inner = outlined.innerPath(rect).boundingRect();
    // With a 4 wide side the outer path loses 2 on each edge: 90 − 4 = 86.
    EXPECT_NEAR(outer.height(), 90 - 4, 1e-3); // shrunk by half the side on each edge
    // The inner path lies further in than the outer path by more than the side's whole width.
    EXPECT_LT(inner.height(), outer.height() - 4);
    EXPECT_TRUE(SquircleStadiumBorder(red) == outlined);
    EXPECT_FALSE(SquircleStadiumBorder() == outlined);
    // From a stadium without side to the outlined one at 0.5 the width goes 0 + 0.5 × 4 = 2.
    const auto half = SquircleStadiumBorder().lerpTo(&outlined, 0.5);
    ASSERT_NE(half, nullptr);
    EXPECT_DOUBLE_EQ(dynamic_cast<const SquircleStadiumBorder &>(*half).side().width, 2);
    // lerpFrom(nullptr) scales the side down to 2, while lerpTo(nullptr) gives nullptr.
    const auto scaled = outlined.lerpFrom(nullptr, 0.5);
    EXPECT_DOUBLE_EQ(dynamic_cast<const SquircleStadiumBorder &>(*scaled).side().width, 2);
    EXPECT_EQ(outlined.lerpTo(nullptr, 0.5), nullptr);
    EXPECT_TRUE(SquircleStadiumBorder().toString().startsWith("SquircleStadiumBorder("));
}

TEST(SquircleStadiumBorder, PaintsOnlyARealSide)
{
    // Paints onto a transparent image and counts every pixel whose alpha is above zero.
    auto paintedPixels = [](const SquircleStadiumBorder &border, const QRectF &rect) {
        QImage image(220, 110, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        border.paint(painter, rect);
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0;
        return count;
    };
    const QRectF rect(10, 10, 200, 90);
    const BorderSide red {QColor(Qt::red), 2, BorderSide::Style::solid};
    // Only a side with colour and width above zero paints; no side, a zero width or a zero-wide
    // rectangle leaves every pixel empty.
    EXPECT_GT(paintedPixels(SquircleStadiumBorder(red), rect), 300);
    EXPECT_EQ(paintedPixels(SquircleStadiumBorder(), rect), 0);
    EXPECT_EQ(paintedPixels(SquircleStadiumBorder({Qt::red, 0, BorderSide::Style::solid}), rect),
              0);
    EXPECT_EQ(paintedPixels(SquircleStadiumBorder(red), QRectF(50, 50, 0, 20)), 0);
    // Without a side it still clips: its path is the full stadium.
    EXPECT_TRUE(SquircleStadiumBorder().outerPath(rect).contains(rect.center()));
}

} // namespace
