#include "theme/engine/tonal_palette.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quillary::engine {
namespace {

struct ToneCase
{
    int tone;
    Argb argb;
};

void PrintTo(const ToneCase &c, std::ostream *os)
{
    *os << "tone " << c.tone;
}

// Material Theme Builder palettes for the seed 0xFF6750A4: the primary palette of the baseline
// (seed hue, chroma 48; its tone 40 is the baseline primary itself) and the error palette
// (hue 25, chroma 84).
class ThemeEngineBaselinePrimaryPalette : public testing::TestWithParam<ToneCase>
{
};

TEST_P(ThemeEngineBaselinePrimaryPalette, MatchesPublishedTone)
{
    const auto palette = TonalPalette::fromHueAndChroma(Hct::fromArgb(0xFF6750A4).hue(), 48.0);
    EXPECT_EQ(palette.tone(GetParam().tone), GetParam().argb);
}

INSTANTIATE_TEST_SUITE_P(Tones, ThemeEngineBaselinePrimaryPalette,
                         testing::Values(ToneCase {0, 0xFF000000}, ToneCase {10, 0xFF22005D},
                                         ToneCase {20, 0xFF381E72}, ToneCase {30, 0xFF4F378A},
                                         ToneCase {40, 0xFF6750A4}, ToneCase {80, 0xFFCFBCFF},
                                         ToneCase {90, 0xFFE9DDFF}, ToneCase {100, 0xFFFFFFFF}));

class ThemeEngineErrorPalette : public testing::TestWithParam<ToneCase>
{
};

TEST_P(ThemeEngineErrorPalette, MatchesPublishedTone)
{
    EXPECT_EQ(TonalPalette::fromHueAndChroma(25.0, 84.0).tone(GetParam().tone), GetParam().argb);
}

INSTANTIATE_TEST_SUITE_P(Tones, ThemeEngineErrorPalette,
                         testing::Values(ToneCase {10, 0xFF410002}, ToneCase {20, 0xFF690005},
                                         ToneCase {30, 0xFF93000A}, ToneCase {40, 0xFFBA1A1A},
                                         ToneCase {80, 0xFFFFB4AB}, ToneCase {90, 0xFFFFDAD6}));

// Tone is L*: along a palette the colours get strictly lighter, whatever hue and chroma.
TEST(ThemeEngineTonalPalette, TonesAreMonotoneInLstar)
{
    for (double hue : {0.0, 60.0, 110.0, 180.0, 250.0, 300.0}) {
        for (double chroma : {0.0, 16.0, 48.0, 200.0}) {
            const auto palette = TonalPalette::fromHueAndChroma(hue, chroma);
            double previous = -1.0;
            for (int tone = 0; tone <= 100; tone += 5) {
                const double lstar = lstarFromArgb(palette.tone(tone));
                EXPECT_GT(lstar, previous) << hue << " " << chroma << " " << tone;
                EXPECT_NEAR(lstar, tone, 0.6);
                previous = lstar;
            }
        }
    }
}

TEST(ThemeEngineTonalPalette, FromColourKeepsItsHueChromaAndKey)
{
    const auto palette = TonalPalette::fromArgb(0xFF6750A4);
    const Hct seed = Hct::fromArgb(0xFF6750A4);
    EXPECT_DOUBLE_EQ(palette.hue(), seed.hue());
    EXPECT_DOUBLE_EQ(palette.chroma(), seed.chroma());
    EXPECT_EQ(palette.keyColor().argb(), 0xFF6750A4u);
}

TEST(ThemeEngineTonalPalette, KeyColourSitsAtToneFiftyWhenReachableElseNearestTone)
{
    const Hct muted = TonalPalette::fromHueAndChroma(282.0, 16.0).keyColor();
    EXPECT_NEAR(muted.tone(), 50.0, 0.6);
    EXPECT_NEAR(muted.chroma(), 16.0, 1.0);

    // A strong yellow exists only at light tones: the key is the darkest tone that holds it.
    const Hct yellow = TonalPalette::fromHueAndChroma(100.0, 60.0).keyColor();
    EXPECT_GT(yellow.tone(), 70.0);
    EXPECT_LT(yellow.tone(), 80.0);
    EXPECT_NEAR(yellow.chroma(), 60.0, 1.0);
    EXPECT_LT(Hct::from(100.0, 60.0, yellow.tone() - 3.0).chroma(), 59.0);

    // Beyond the gamut everywhere: the most chromatic tone.
    const Hct vivid = TonalPalette::fromHueAndChroma(282.0, 200.0).keyColor();
    for (double tone : {20.0, 50.0, 70.0})
        EXPECT_GE(vivid.chroma() + 0.5, Hct::from(282.0, 200.0, tone).chroma());
}

} // namespace
} // namespace quillary::engine
