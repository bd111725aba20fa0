/*
 * Checks contrast arithmetic on tones (L* from 0 to 100) and on ARGB colours: ratios, the search
 * for a lighter or darker tone reaching a ratio, the contrast curve used by contrast levels, and
 * the tone at which a light foreground is preferred. The search test sweeps tones in steps of 5
 * for several target ratios, and where no tone on a side can reach the ratio the search returns a
 * negative value while the unsafe variant falls back to white or black.
 */
#include "theme/engine/contrast.h"

#include <gtest/gtest.h>

namespace quillary::engine {
namespace {

TEST(ThemeEngineContrast, RatiosFollowWcag)
{
    // Black against white gives the full 21 in either order.
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(0.0, 100.0), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(100.0, 0.0), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(37.0, 37.0), 1.0);
    // Tone 50 is Y 18.42: (100 + 5) / (18.42 + 5) against white.
    EXPECT_NEAR(contrastRatioOfTones(50.0, 100.0), 4.48, 0.01);
}

// The parameter is the target contrast ratio.
class ThemeEngineContrastSearch : public testing::TestWithParam<double>
{
};

// For each tone a found lighter or darker tone must lie on its side and reach the ratio within
// 0.04. A negative result means even white (or black) falls short, and the unsafe variants then
// return 100 or 0.
TEST_P(ThemeEngineContrastSearch, FoundTonesReachTheRatioOnTheirSide)
{
    const double ratio = GetParam();
    for (double tone = 0.0; tone <= 100.0; tone += 5.0) {
        const double lighter = lighterTone(tone, ratio);
        const double darker = darkerTone(tone, ratio);
        if (lighter >= 0.0) {
            EXPECT_GT(lighter, tone);
            EXPECT_GE(contrastRatioOfTones(lighter, tone), ratio - 0.04);
        } else {
            EXPECT_LT(contrastRatioOfTones(100.0, tone), ratio + 0.04);
            EXPECT_EQ(lighterToneUnsafe(tone, ratio), 100.0);
        }
        if (darker >= 0.0) {
            EXPECT_LT(darker, tone);
            EXPECT_GE(contrastRatioOfTones(darker, tone), ratio - 0.04);
        } else {
            EXPECT_LT(contrastRatioOfTones(0.0, tone), ratio + 0.04);
            EXPECT_EQ(darkerToneUnsafe(tone, ratio), 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ThemeEngineContrastSearch,
                         testing::Values(1.5, 3.0, 4.5, 7.0, 11.0));

TEST(ThemeEngineContrast, CurveInterpolatesBetweenLevels)
{
    // The four values sit at levels −1, 0, 0.5 and 1, linear between and clamped outside. For
    // example −0.5 is halfway from 3 to 4.5, giving 3.75; 0.25 halfway from 4.5 to 7, 5.75; 0.75
    // halfway from 7 to 11, 9.
    const ContrastCurve curve {3.0, 4.5, 7.0, 11.0};
    EXPECT_DOUBLE_EQ(curve.at(-2.0), 3.0);
    EXPECT_DOUBLE_EQ(curve.at(-1.0), 3.0);
    EXPECT_DOUBLE_EQ(curve.at(-0.5), 3.75);
    EXPECT_DOUBLE_EQ(curve.at(0.0), 4.5);
    EXPECT_DOUBLE_EQ(curve.at(0.25), 5.75);
    EXPECT_DOUBLE_EQ(curve.at(0.5), 7.0);
    EXPECT_DOUBLE_EQ(curve.at(0.75), 9.0);
    EXPECT_DOUBLE_EQ(curve.at(1.0), 11.0);
    EXPECT_DOUBLE_EQ(curve.at(3.0), 11.0);
}

TEST(ThemeEngineContrast, LightForegroundPreferredBelowToneSixty)
{
    // The switch from light to dark foreground lies between tone 59.4 and 59.5.
    EXPECT_TRUE(tonePrefersLightForeground(40.0));
    EXPECT_TRUE(tonePrefersLightForeground(59.4));
    EXPECT_FALSE(tonePrefersLightForeground(59.5));
    EXPECT_FALSE(tonePrefersLightForeground(90.0));
}

} // namespace
} // namespace quillary::engine

namespace quillary::engine {
namespace {

// WCAG ratios of sRGB colours against published figures, in both orders.
TEST(ThemeEngineContrast, RatiosOfColoursFollowWcag)
{
    // Each case holds two colours and the ratio between them to within 0.005, checked in both
    // orders.
    struct Case
    {
        Argb a;
        Argb b;
        double ratio;
    };
    const Case cases[] = {
        {kBlack, kWhite, 21.0},           {0xFF6750A4u, kWhite, 6.44},
        {0xFF777777u, kWhite, 4.48},      {0xFFFF0000u, kWhite, 4.00},
        {0xFF0000FFu, 0xFFFFFF00u, 8.00}, {0xFF336699u, 0xFF336699u, 1.0},
    };
    for (const Case &c : cases) {
        // On failure the colour pair is printed in hex.
        SCOPED_TRACE(testing::Message() << std::hex << c.a << " on " << c.b);
        EXPECT_NEAR(contrastRatioOfArgb(c.a, c.b), c.ratio, 0.005);
        EXPECT_NEAR(contrastRatioOfArgb(c.b, c.a), c.ratio, 0.005);
    }
    // Alpha plays no part.
    EXPECT_DOUBLE_EQ(contrastRatioOfArgb(0x206750A4u, kWhite),
                     contrastRatioOfArgb(0xFF6750A4u, kWhite));
}

} // namespace
} // namespace quillary::engine
