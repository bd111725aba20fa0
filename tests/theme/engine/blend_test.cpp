/*
 * Checks the colour helpers used to mix theme colours: source-over compositing of one ARGB colour
 * on another, a percentage blend toward an overlay, channel-wise interpolation, opacity and a tone
 * shift measured in HCT. Each test feeds fixed ARGB values and compares exact results, except the
 * tone shift, which is checked after a round trip through HCT within a small tolerance.
 * Out-of-range percentages, fractions and opacities are expected to clamp rather than overshoot.
 */
#include "theme/engine/blend.h"
#include "theme/engine/hct.h"

#include <gtest/gtest.h>

namespace quillary::engine {
namespace {

TEST(ThemeEngineBlend, AlphaBlendComposesSourceOver)
{
    // Alpha 0x80 is about half coverage, so each white channel drops to 255 × (1 − 128/255) = 127,
    // or 0x7F.
    EXPECT_EQ(alphaBlend(0x80000000, kWhite), 0xFF7F7F7Fu);
    EXPECT_EQ(alphaBlend(0xFF123456, kWhite), 0xFF123456u);
    EXPECT_EQ(alphaBlend(0x00123456, 0xFF654321), 0xFF654321u);
    // Half-transparent over half-transparent: coverage 0.75, colour weighted by coverage.
    const Argb mixed = alphaBlend(0x80FF0000, 0x800000FF);
    // Coverage 0.5 + 0.5 × 0.5 of 255 rounds to 0xC0; red outweighs blue because the red colour
    // lies on top.
    EXPECT_EQ(alphaOf(mixed), 0xC0);
    EXPECT_GT(redOf(mixed), blueOf(mixed));
}

TEST(ThemeEngineBlend, BlendPercentMovesTowardOverlay)
{
    EXPECT_EQ(blendPercent(kWhite, kBlack, 0), kWhite);
    EXPECT_EQ(blendPercent(kWhite, kBlack, 100), kBlack);
    // Each channel moves 10% of the way from white: red 255 − 0.1 × 152 = 239.8 → 0xF0, green 255
    // − 17.5 = 237.5 → 0xEE, blue 255 − 9.1 = 245.9 → 0xF6.
    EXPECT_EQ(blendPercent(kWhite, 0xFF6750A4, 10), 0xFFF0EEF6u);
    // A percentage above 100 clamps to the overlay itself.
    EXPECT_EQ(blendPercent(kWhite, kBlack, 150), kBlack);
    // The base colour's alpha survives the blend.
    EXPECT_EQ(alphaOf(blendPercent(0x40FFFFFF, kBlack, 50)), 0x40);
}

TEST(ThemeEngineBlend, LerpInterpolatesAllChannels)
{
    EXPECT_EQ(lerpArgb(0x00000000, 0xFFFFFFFF, 0.0), 0x00000000u);
    EXPECT_EQ(lerpArgb(0x00000000, 0xFFFFFFFF, 1.0), 0xFFFFFFFFu);
    // Half of 0xFF is 127.5, which rounds to 0x80; the other channels halve exactly.
    EXPECT_EQ(lerpArgb(0x00000000, 0xFF804020, 0.5), 0x80402010u);
    // A negative fraction clamps to the start colour.
    EXPECT_EQ(lerpArgb(0xFF102030, 0xFF203040, -1.0), 0xFF102030u);
}

TEST(ThemeEngineBlend, OpacityAndToneShift)
{
    EXPECT_EQ(withOpacity(0xFF123456, 0.5), 0x80123456u);
    // Opacity above 1 clamps to fully opaque.
    EXPECT_EQ(withOpacity(0xFF123456, 2.0), 0xFF123456u);
    const Hct base = Hct::fromArgb(0xFF6750A4);
    // A positive fraction moves the tone that share of the way toward 100, a negative one that
    // share toward 0; 0.6 allows for rounding back to ARGB.
    EXPECT_NEAR(Hct::fromArgb(shiftTone(0xFF6750A4, 0.5)).tone(),
                base.tone() + (100 - base.tone()) / 2, 0.6);
    EXPECT_NEAR(Hct::fromArgb(shiftTone(0xFF6750A4, -0.5)).tone(), base.tone() / 2, 0.6);
    EXPECT_EQ(shiftTone(0xFF6750A4, 1.0), kWhite);
}

} // namespace
} // namespace quillary::engine
