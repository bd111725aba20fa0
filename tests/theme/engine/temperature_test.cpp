#include "theme/engine/temperature.h"

#include <gtest/gtest.h>
#include <ostream>

// Colour temperature against the values the Material Color Utilities project publishes with its
// temperature tests.

namespace quillary::engine {
namespace {

struct TemperatureCase
{
    Argb input;
    double raw;
    double relative;
    Argb complement;
    Argb analogousTwelfth; // one step of twelve round the hue circle
};

void PrintTo(const TemperatureCase &c, std::ostream *os)
{
    *os << std::hex << c.input;
}

class ThemeEngineTemperature : public testing::TestWithParam<TemperatureCase>
{
};

TEST_P(ThemeEngineTemperature, MatchesPublishedValues)
{
    const TemperatureCase c = GetParam();
    const Hct input = Hct::fromArgb(c.input);
    const TemperatureCache cache(input);
    EXPECT_NEAR(rawTemperature(c.input), c.raw, 0.001);
    EXPECT_NEAR(cache.relativeTemperature(input), c.relative, 0.001);
    EXPECT_EQ(cache.complement().argb(), c.complement) << std::hex << cache.complement().argb();
    EXPECT_EQ(cache.analogousStep(12).argb(), c.analogousTwelfth)
        << std::hex << cache.analogousStep(12).argb();
}

// Pure red lies beyond what its chroma reaches at the other hues: it is itself the warmest
// colour, so its relative temperature is exactly 1 and its complement the coldest.
INSTANTIATE_TEST_SUITE_P(
    Published, ThemeEngineTemperature,
    testing::Values(TemperatureCase {0xFF0000FF, -1.393, 0.0, 0xFF9D0002, 0xFF6700CC},
                    TemperatureCase {0xFFFF0000, 2.351, 1.0, 0xFF007BFC, 0xFFD95500},
                    TemperatureCase {0xFF00FF00, -0.267, 0.467, 0xFFFFD2C9, 0xFF00FD6F},
                    TemperatureCase {0xFFFFFFFF, -0.5, 0.5, 0xFFFFFFFF, 0xFFFFFFFF},
                    TemperatureCase {0xFF000000, -0.5, 0.5, 0xFF000000, 0xFF000000}));

// A pure yellow seed is the warmest colour of its chroma and tone too.
TEST(ThemeEngineTemperatureInput, GamutEdgeSeedIsItsOwnWarmest)
{
    for (Argb seed : {0xFFFF0000u, 0xFFFFFF00u}) {
        const Hct input = Hct::fromArgb(seed);
        EXPECT_DOUBLE_EQ(TemperatureCache(input).relativeTemperature(input), 1.0)
            << std::hex << seed;
    }
}

} // namespace
} // namespace quillary::engine
