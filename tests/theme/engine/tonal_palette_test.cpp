#include "theme/engine/tonal_palette.h"

#include <cmath>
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

// The palette of pure blue as the Material Color Utilities project publishes it with its palette
// tests.
class ThemeEngineBluePalette : public testing::TestWithParam<ToneCase>
{
};

TEST_P(ThemeEngineBluePalette, MatchesPublishedTone)
{
    EXPECT_EQ(TonalPalette::fromArgb(0xFF0000FF).tone(GetParam().tone), GetParam().argb);
}

INSTANTIATE_TEST_SUITE_P(Tones, ThemeEngineBluePalette,
                         testing::Values(ToneCase {100, 0xFFFFFFFF}, ToneCase {95, 0xFFF1EFFF},
                                         ToneCase {90, 0xFFE0E0FF}, ToneCase {80, 0xFFBEC2FF},
                                         ToneCase {70, 0xFF9DA3FF}, ToneCase {60, 0xFF7C84FF},
                                         ToneCase {50, 0xFF5A64FF}, ToneCase {40, 0xFF343DFF},
                                         ToneCase {30, 0xFF0000EF}, ToneCase {20, 0xFF0001AC},
                                         ToneCase {10, 0xFF00006E}, ToneCase {0, 0xFF000000}));

// Key colours of palettes built from a hue and a chroma sit at whole tones. Published: the key of
// the pure blue seed's hue and chroma is 0xFF080CFF (tone 33, chroma 86.9, where the seed itself
// has tone 32.3); hue 50 reaches chroma 60 (key within 0.5 of it); hue 149 peaks below chroma 200
// (key above 89); chroma 3 is reached at tone 50 (key within 0.5 of 3). Hue 166.5 reaches chroma
// 48.5 first at tone 54 going out from 50: 8-bit rounding makes the chroma dip between tones 52
// (48.13) and 53 (48.11), and neither reaches it.
struct KeyCase
{
    double hue;
    double chroma;
    double wholeTone; // -1: not given
    double minChroma; // exclusive bounds of the key's chroma
    double maxChroma;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << "h" << c.hue << " c" << c.chroma;
}

class ThemeEngineKeyColor : public testing::TestWithParam<KeyCase>
{
};

TEST_P(ThemeEngineKeyColor, SitsAtAWholeTone)
{
    const KeyCase c = GetParam();
    const auto palette = TonalPalette::fromHueAndChroma(c.hue, c.chroma);
    const Hct key = palette.keyColor();
    const double whole = std::round(key.tone());
    EXPECT_EQ(key.argb(), palette.tone(whole));
    EXPECT_GT(whole, 0.0);
    EXPECT_LT(whole, 100.0);
    if (c.wholeTone >= 0.0) {
        EXPECT_EQ(whole, c.wholeTone);
    }
    EXPECT_GT(key.chroma(), c.minChroma);
    EXPECT_LT(key.chroma(), c.maxChroma);
    EXPECT_LT(differenceDegrees(key.hue(), c.hue), 10.0);
}

constexpr double kUnbounded = 1000.0;

INSTANTIATE_TEST_SUITE_P(Published, ThemeEngineKeyColor,
                         testing::Values(KeyCase {Hct::fromArgb(0xFF0000FF).hue(),
                                                  Hct::fromArgb(0xFF0000FF).chroma(), 33.0, 85.0,
                                                  kUnbounded},
                                         KeyCase {50.0, 60.0, -1.0, 59.5, 60.5},
                                         KeyCase {149.0, 200.0, -1.0, 89.0, kUnbounded},
                                         KeyCase {50.0, 3.0, 50.0, 2.5, 3.5}));

INSTANTIATE_TEST_SUITE_P(UnevenChroma, ThemeEngineKeyColor,
                         testing::Values(KeyCase {166.5, 48.5, 54.0, 48.0, 49.0}));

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
