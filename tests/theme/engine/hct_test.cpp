#include "theme/engine/cam16.h"
#include "theme/engine/hct.h"
#include "theme/engine/hct_solver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <utility>

namespace quillary::engine {
namespace {

struct CamCase
{
    Argb argb;
    double hue, chroma, j, q, m, s, tone;
};

// Published CAM16 coordinates of the sRGB primaries and white under the standard viewing
// conditions (D65 white, L_A = 200/pi * Y(L* 50) / 100, background L* 50, average surround).
void PrintTo(const CamCase &c, std::ostream *os)
{
    *os << std::hex << c.argb;
}

class ThemeEngineCam16 : public testing::TestWithParam<CamCase>
{
};

TEST_P(ThemeEngineCam16, MatchesPublishedCoordinates)
{
    const CamCase c = GetParam();
    const Cam16 cam = Cam16::fromArgb(c.argb);
    EXPECT_NEAR(cam.hue, c.hue, 0.002);
    EXPECT_NEAR(cam.chroma, c.chroma, 0.002);
    EXPECT_NEAR(cam.j, c.j, 0.002);
    EXPECT_NEAR(cam.q, c.q, 0.002);
    EXPECT_NEAR(cam.m, c.m, 0.002);
    EXPECT_NEAR(cam.s, c.s, 0.002);
    EXPECT_NEAR(lstarFromArgb(c.argb), c.tone, 0.002);
    EXPECT_EQ(cam.toArgb(), c.argb);
}

INSTANTIATE_TEST_SUITE_P(
    Primaries, ThemeEngineCam16,
    testing::Values(CamCase {0xFFFF0000, 27.408, 113.357, 46.445, 105.988, 89.494, 91.889, 53.233},
                    CamCase {0xFF00FF00, 142.139, 108.410, 79.331, 138.520, 85.587, 78.604, 87.737},
                    CamCase {0xFF0000FF, 282.788, 87.230, 25.465, 78.481, 68.867, 93.674, 32.302},
                    CamCase {0xFFFFFFFF, 209.492, 2.869, 100.0, 155.521, 2.265, 12.068, 100.0}));

TEST(ThemeEngineCam16Black, IsZeroEverywhere)
{
    const Cam16 cam = Cam16::fromArgb(kBlack);
    EXPECT_EQ(cam.chroma, 0.0);
    EXPECT_EQ(cam.j, 0.0);
    EXPECT_EQ(lstarFromArgb(kBlack), 0.0);
    EXPECT_EQ(cam.toArgb(), kBlack);
}

TEST(ThemeEngineCam16Ucs, RoundTripsAndMeasuresDistance)
{
    const Cam16 red = Cam16::fromArgb(0xFFFF0000);
    EXPECT_EQ(Cam16::fromUcs(red.jstar, red.astar, red.bstar).toArgb(), 0xFFFF0000u);
    EXPECT_DOUBLE_EQ(red.distance(red), 0.0);
    const Cam16 nearRed = Cam16::fromArgb(0xFFFE0202);
    const Cam16 blue = Cam16::fromArgb(0xFF0000FF);
    EXPECT_LT(red.distance(nearRed), red.distance(blue));
}

int maxChannelDifference(Argb a, Argb b)
{
    return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                     std::abs(blueOf(a) - blueOf(b))});
}

// Every sRGB colour, measured in HCT and solved back, lands within one 8-bit step.
TEST(ThemeEngineHct, RoundTripsSampledColoursWithinOneStep)
{
    int worst = 0;
    Argb worstColour = 0;
    for (Argb rgb = 0; rgb <= 0xFFFFFF; rgb += 4099) {
        const Argb argb = 0xFF000000u | rgb;
        const Hct hct = Hct::fromArgb(argb);
        const Argb back = solveHct(hct.hue(), hct.chroma(), hct.tone());
        const int diff = maxChannelDifference(argb, back);
        if (diff > worst) {
            worst = diff;
            worstColour = argb;
        }
    }
    EXPECT_LE(worst, 1) << std::hex << worstColour;
}

TEST(ThemeEngineHct, ToneIsLstarWithWhiteAt100AndBlackAt0)
{
    EXPECT_NEAR(Hct::fromArgb(kWhite).tone(), 100.0, 1e-9);
    EXPECT_NEAR(Hct::fromArgb(kBlack).tone(), 0.0, 1e-9);
    EXPECT_NEAR(Hct::fromArgb(0xFF777777).tone(), 50.0, 0.1); // #777 is the L* 50 grey
    EXPECT_EQ(Hct::from(120.0, 50.0, 100.0).argb(), kWhite);
    EXPECT_EQ(Hct::from(120.0, 50.0, 0.0).argb(), kBlack);
}

TEST(ThemeEngineHct, ZeroChromaGivesGreyOfTheTone)
{
    for (double tone : {10.0, 33.3, 50.0, 87.0}) {
        const Argb grey = Hct::from(200.0, 0.0, tone).argb();
        EXPECT_EQ(redOf(grey), greenOf(grey));
        EXPECT_EQ(greenOf(grey), blueOf(grey));
        EXPECT_NEAR(lstarFromArgb(grey), tone, 0.5);
    }
}

TEST(ThemeEngineHct, OutOfRangeAndNonFiniteRequestsStillGiveColours)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Hct::from(30.0, 40.0, 150.0).argb(), kWhite);
    EXPECT_EQ(Hct::from(30.0, 40.0, -10.0).argb(), kBlack);
    EXPECT_EQ(Hct::from(30.0, 40.0, nan).argb(), kBlack);
    EXPECT_EQ(Hct::from(nan, 40.0, 50.0).argb(), Hct::from(0.0, 40.0, 50.0).argb());
    EXPECT_EQ(Hct::from(30.0, inf, 50.0).argb(), Hct::from(30.0, 200.0, 50.0).argb());
    EXPECT_EQ(Hct::from(30.0, nan, 50.0).argb(), argbFromLstar(50.0));
    EXPECT_EQ(Hct::from(-330.0, 40.0, 50.0).argb(), Hct::from(30.0, 40.0, 50.0).argb());
}

struct SolveCase
{
    double hue, chroma, tone;
};

void PrintTo(const SolveCase &c, std::ostream *os)
{
    *os << "h" << c.hue << " c" << c.chroma << " t" << c.tone;
}

class ThemeEngineHctSolver : public testing::TestWithParam<SolveCase>
{
};

// In gamut, the solver keeps hue, chroma and tone; beyond it, hue and tone are kept and chroma
// stops at the most sRGB can show there.
TEST_P(ThemeEngineHctSolver, KeepsToneAndHueAndClampsChroma)
{
    const SolveCase c = GetParam();
    const Hct hct = Hct::from(c.hue, c.chroma, c.tone);
    const double limit = maxChroma(c.hue, c.tone);
    EXPECT_NEAR(hct.tone(), c.tone, 0.5);
    // 8-bit rounding moves the hue of weak colours more.
    EXPECT_LE(differenceDegrees(hct.hue(), c.hue), hct.chroma() < 10.0 ? 5.0 : 1.0);
    if (c.chroma <= limit - 1.0)
        EXPECT_NEAR(hct.chroma(), c.chroma, 1.0);
    else
        EXPECT_NEAR(hct.chroma(), limit, 1.0);
    EXPECT_LE(hct.chroma(), std::max(c.chroma, limit) + 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ThemeEngineHctSolver,
    testing::Values(SolveCase {282.0, 36.0, 40.0}, SolveCase {282.0, 200.0, 40.0},
                    SolveCase {27.0, 200.0, 53.0}, SolveCase {100.0, 200.0, 90.0},
                    SolveCase {100.0, 60.0, 30.0}, SolveCase {142.0, 16.0, 95.0},
                    SolveCase {200.0, 48.0, 70.0}, SolveCase {330.0, 120.0, 20.0},
                    SolveCase {25.0, 84.0, 40.0}, SolveCase {0.0, 5.0, 5.0}));

TEST(ThemeEngineHctSolver, MaxChromaPeaksAtMiddleTonesForBlueAndHighTonesForYellow)
{
    EXPECT_GT(maxChroma(282.0, 30.0), maxChroma(282.0, 80.0));
    EXPECT_GT(maxChroma(100.0, 85.0), maxChroma(100.0, 40.0));
    EXPECT_LT(maxChroma(282.0, 99.0), 10.0);
}

// Very near white the section of the sRGB cube at a tone is a small triangle that does not reach
// every hue. The light content scheme for 0xFFFA2BEC publishes 0xFFFFFBFF (tone 99.0) for both
// onPrimaryContainer and onTertiaryContainer: its primary palette has the seed's hue 337.1 and
// chroma 99.9, its tertiary palette hue 18.1 and chroma 80.4, and neither hue is reached there.
TEST(ThemeEngineHctSolver, UnreachedHuesNearWhiteGiveThePublishedColour)
{
    constexpr Argb kPublished = 0xFFFFFBFFu;
    const double tone = lstarFromArgb(kPublished);
    EXPECT_EQ(solveHctUncached(337.1, 99.9, tone), kPublished);
    EXPECT_EQ(solveHctUncached(18.1, 80.4, tone), kPublished);
    // Hues the triangle reaches keep their own colour.
    const Hct cyan = Hct::from(200.0, 60.0, 99.1);
    EXPECT_LT(differenceDegrees(cyan.hue(), 200.0), 5.0);
}

// The per-thread answer cache must never change an answer, also when slots are reused.
TEST(ThemeEngineHctSolverCache, GivesTheUncachedAnswer)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (double hue = 0.0; hue < 360.0; hue += 7.5) {
            for (double tone : {0.0, 10.0, 40.0, 40.000001, 90.0, 99.0}) {
                for (double chroma : {0.0, 16.0, 36.0, 200.0})
                    ASSERT_EQ(solveHct(hue, chroma, tone), solveHctUncached(hue, chroma, tone))
                        << hue << " " << chroma << " " << tone;
            }
        }
    }
}

TEST(ThemeEngineHctSolverCache, HueCircleGivesTheSingleAnswers)
{
    std::array<Argb, 360> circle {};
    for (auto [chroma, tone] :
         {std::pair {48.0, 40.0}, std::pair {200.0, 70.0}, std::pair {16.0, 98.5},
          std::pair {0.0, 50.0}, std::pair {90.0, 5.0}}) {
        solveHueCircle(chroma, tone, circle);
        for (int hue = 0; hue < 360; ++hue)
            ASSERT_EQ(circle[hue], solveHctUncached(hue, chroma, tone))
                << hue << " " << chroma << " " << tone;
    }
}

} // namespace
} // namespace quillary::engine
