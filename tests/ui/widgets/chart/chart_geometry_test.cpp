// The chart kit's own geometry: natural splines, step lines, bubble radii and category order.

#include "ui/widgets/chart/bubble_scale.h"
#include "ui/widgets/chart/category_order.h"
#include "ui/widgets/chart/natural_spline.h"
#include "ui/widgets/chart/step_line.h"

#include <gtest/gtest.h>

// Natural ends mean the second derivative is zero at the first and last knot, and the spline must
// give back each knot's y at its x.
TEST(NaturalSpline, PassesThroughEveryKnotWithStraightEnds)
{
    const QList<QPointF> knots = {{0, 3500}, {1, 1000}, {2, 4000}, {3, 2500}, {4, 3500}, {5, 900}};
    const QList<double> second = NaturalSpline::secondDerivatives(knots);
    ASSERT_EQ(second.size(), knots.size());
    EXPECT_DOUBLE_EQ(second.front(), 0.0);
    EXPECT_DOUBLE_EQ(second.back(), 0.0);
    for (const QPointF &k : knots)
        EXPECT_NEAR(NaturalSpline::valueAt(knots, second, k.x()), k.y(), 1e-9) << k.x();

    // The inner equations hold: h0*M[i-1] + 2(h0+h1)*M[i] + h1*M[i+1] = 6*(slope1 - slope0).
    for (qsizetype i = 1; i + 1 < knots.size(); ++i) {
        // The knots sit one apart, so h0 = h1 = 1 and the left side becomes M[i-1] + 4M[i] +
        // M[i+1]; for i = 1 the right side is 6 * ((4000 - 1000) - (1000 - 3500)) = 33000.
        const double lhs = second[i - 1] + 4 * second[i] + second[i + 1];
        const double rhs
            = 6 * ((knots[i + 1].y() - knots[i].y()) - (knots[i].y() - knots[i - 1].y()));
        EXPECT_NEAR(lhs, rhs, 1e-6) << i;
    }
}

TEST(NaturalSpline, MatchesTheWorkedThreePointCase)
{
    // Through (0,0), (1,1), (2,0): M1 = -3, so s(0.5) = 0.5 + 0.375 * 3 / 6 = 0.6875.
    const QList<QPointF> knots = {{0, 0}, {1, 1}, {2, 0}};
    const QList<double> second = NaturalSpline::secondDerivatives(knots);
    // With one inner knot and zero ends, 4 * M1 = 6 * ((0 - 1) - (1 - 0)) = -12, so M1 = -3.
    EXPECT_DOUBLE_EQ(second[1], -3.0);
    EXPECT_DOUBLE_EQ(NaturalSpline::valueAt(knots, second, 0.5), 0.6875);
    // The three knots are symmetric about x = 1, so the value at 1.5 equals the one at 0.5.
    EXPECT_DOUBLE_EQ(NaturalSpline::valueAt(knots, second, 1.5), 0.6875);
}

TEST(NaturalSpline, SamplesEachSegmentAndKeepsStraightLinesStraight)
{
    const QList<QPointF> line = {{0, 1}, {1, 3}, {2, 5}, {3, 7}};
    const QList<QPointF> samples = NaturalSpline::sample(line, 8);
    // Eight samples per segment over three segments, plus the last knot once, gives 25 points.
    ASSERT_EQ(samples.size(), 3 * 8 + 1);
    EXPECT_EQ(samples.front(), line.front());
    EXPECT_EQ(samples.back(), line.back());
    // Collinear knots give all-zero second derivatives, so every sample lies on y = 1 + 2x.
    for (const QPointF &p : samples)
        EXPECT_NEAR(p.y(), 1 + 2 * p.x(), 1e-9) << p.x();
    for (qsizetype i = 1; i < samples.size(); ++i)
        EXPECT_GT(samples[i].x(), samples[i - 1].x());

    // Two points are already their own spline.
    EXPECT_EQ(NaturalSpline::sample({{0, 0}, {1, 1}}), (QList<QPointF> {{0, 0}, {1, 1}}));
}

TEST(StepLine, RunsLevelThenUpOrDown)
{
    // Each later point adds a corner at its own x and the previous y, so n points give 2n - 1
    // corners.
    EXPECT_EQ(StepLine::corners({{0, 380}, {1, 418}, {2, 405}}),
              (QList<QPointF> {{0, 380}, {1, 380}, {1, 418}, {2, 418}, {2, 405}}));
    EXPECT_EQ(StepLine::corners({{0, 5}}), (QList<QPointF> {{0, 5}}));
    EXPECT_TRUE(StepLine::corners({}).isEmpty());
}

TEST(BubbleScale, MapsTheSizeRangeOntoTheRadiusRange)
{
    // The cases fit a size range of 10 to 25, the least and greatest first coordinates, mapped
    // linearly onto radii 3 to 10: 17.5 is halfway, so 3 + 7 * 0.5 = 6.5, and sizes outside the
    // range clamp to the ends.
    const BubbleScale scale = BubbleScale::over({{10, 15}, {20, 18}, {12, 25}, {25, 15}});
    struct Case
    {
        double size;
        double radius;
    };
    for (const Case &c :
         {Case {10, 3}, Case {25, 10}, Case {17.5, 6.5}, Case {5, 3}, Case {40, 10}})
        EXPECT_DOUBLE_EQ(scale.radius(c.size), c.radius) << c.size;

    // One size everywhere: every bubble at the largest radius.
    EXPECT_DOUBLE_EQ(BubbleScale::over({{7, 7}}).radius(7), 10);
}

TEST(CategoryOrder, ListsCategoriesByFirstOccurrence)
{
    // Feb keeps the place of its first appearance, and Dec stays third rather than being sorted.
    EXPECT_EQ(CategoryOrder::firstOccurrence(
                  {{"Jan", "Feb", "Dec"}, {"Mar", "Apr", "May"}, {"Feb", "Jun"}}),
              (QStringList {"Jan", "Feb", "Dec", "Mar", "Apr", "May", "Jun"}));
}
