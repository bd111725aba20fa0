/*
 * Checks harmonize(design, source), which returns the design colour with its hue turned toward the
 * source hue. It is tested three ways: against fixed expected colours for pairs of sRGB primaries,
 * against the rule of half the hue difference capped at 15 degrees over a sweep of offsets while
 * chroma and tone stay, and for the alpha byte passing through.
 */
#include "theme/engine/harmonize.h"
#include "theme/engine/hct.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quillary::engine {
namespace {

// One reference pair and the exact colour harmonize must return for it.
struct HarmonizeCase
{
    Argb design;
    Argb source;
    Argb expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name a failing
// parameter, showing both inputs in hex.
void PrintTo(const HarmonizeCase &c, std::ostream *os)
{
    *os << std::hex << c.design << " to " << c.source;
}

// Reference results of Material 3 harmonisation for the sRGB primaries.
class ThemeEngineHarmonizePublished : public testing::TestWithParam<HarmonizeCase>
{
};

TEST_P(ThemeEngineHarmonizePublished, MatchesReference)
{
    EXPECT_EQ(harmonize(GetParam().design, GetParam().source), GetParam().expected);
}

// For each design, the green and yellow sources give the same result, so the turn reaches the same
// end point for both sources.
INSTANTIATE_TEST_SUITE_P(Primaries, ThemeEngineHarmonizePublished,
                         testing::Values(HarmonizeCase {0xFFFF0000, 0xFF0000FF, 0xFFFB0057},
                                         HarmonizeCase {0xFFFF0000, 0xFF00FF00, 0xFFD85600},
                                         HarmonizeCase {0xFFFF0000, 0xFFFFFF00, 0xFFD85600},
                                         HarmonizeCase {0xFF0000FF, 0xFF00FF00, 0xFF0047A3},
                                         HarmonizeCase {0xFF0000FF, 0xFFFF0000, 0xFF5700DC},
                                         HarmonizeCase {0xFF0000FF, 0xFFFFFF00, 0xFF0047A3}));

// Hue moves toward the source by half the difference, never more than 15 degrees; chroma and
// tone stay.
TEST(ThemeEngineHarmonize, TurnsHalfTheWayAtMostFifteenDegrees)
{
    const Hct design = Hct::from(200.0, 30.0, 50.0);
    // The offsets test both directions. Offset ±8 expects a turn of 4 degrees and ±20 expects 10.
    // Offsets ±60 and ±170 expect the 15-degree cap, and 0 expects no turn.
    for (double offset : {-170.0, -60.0, -20.0, -8.0, 0.0, 8.0, 20.0, 60.0, 170.0}) {
        // The source's chroma 40 and tone 60 differ from the design's 30 and 50, so any leak of
        // them into the result shows.
        const Hct source = Hct::from(design.hue() + offset, 40.0, 60.0);
        const double difference = differenceDegrees(design.hue(), source.hue());
        const Hct result = Hct::fromArgb(harmonize(design.argb(), source.argb()));
        const double moved = differenceDegrees(design.hue(), result.hue());
        // The one-degree tolerance allows for the result being rounded to 8-bit ARGB before its
        // hue is measured.
        EXPECT_NEAR(moved, std::min(difference / 2.0, 15.0), 1.0) << offset;
        EXPECT_LE(moved, 16.0);
        // The result must end up nearer the source than the design was, give or take 0.5 degrees.
        EXPECT_LT(differenceDegrees(result.hue(), source.hue()), difference + 0.5) << offset;
        EXPECT_NEAR(result.chroma(), design.chroma(), 1.0);
        EXPECT_NEAR(result.tone(), design.tone(), 0.5);
    }
}

TEST(ThemeEngineHarmonize, KeepsTheDesignColoursAlpha)
{
    // The design is half transparent and the source opaque, so this shows that alpha comes from
    // the design.
    EXPECT_EQ(alphaOf(harmonize(0x80FF0000, 0xFF0000FF)), 0x80);
}

} // namespace
} // namespace quillary::engine
