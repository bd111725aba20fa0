/*
 * Checks toDark, which builds dark colours from a light SchemeColors: with swapping, main and
 * container colours trade places, then each colour moves towards white by a level percent, clamped
 * so a negative level keeps the colour and 100 or more gives white; absent colours stay absent and
 * references are copied.
 */
#include "theme/engine/scheme_colors.h"

#include <gtest/gtest.h>

namespace quillary::engine {
namespace {

const SchemeColors kMidnight {0xFF00296B,   0xFFA0C2ED,         0xFFD26900,
                              0xFFFFD270,   0xFF5C5C95,         0xFFC8DBF8,
                              std::nullopt, std::nullopt,       std::nullopt,
                              0xFFC8DCF8,   kDefaultErrorLight, kDefaultErrorContainerLight,
                              true};

TEST(ThemeEngineToDark, SwapsMainAndContainerAndWhitensByLevel)
{
    const SchemeColors dark = toDark(kMidnight, 10, true);
    // Light container 0xFFA0C2ED whitened 10 %: each channel a tenth of the way to 255.
    EXPECT_EQ(dark.primary, 0xFFAAC8EFu);
    // Light primary 0xFF00296B whitened 10 %: 0x00 to 26, 0x29 to 62, 0x6B to 122, rounded to
    // 0x1A3E7A.
    EXPECT_EQ(dark.primaryContainer, 0xFF1A3E7Au);
    EXPECT_EQ(dark.secondary, 0xFFFFD77Eu);
    EXPECT_EQ(dark.error, 0xFFFFDEDAu);
    EXPECT_EQ(dark.errorContainer, 0xFFC13131u);
    // The app bar colour is not swapped, only whitened: 0xC8DCF8 becomes 0xCEE0F9.
    EXPECT_EQ(dark.appBarColor, 0xFFCEE0F9u);
    EXPECT_EQ(dark.swapOnMaterial3, true);
}

TEST(ThemeEngineToDark, LevelZeroWithoutSwapKeepsTheColours)
{
    EXPECT_EQ(toDark(kMidnight, 0, false), kMidnight);
}

TEST(ThemeEngineToDark, LevelsLightenMonotonicallyAndClamp)
{
    // Level zero without swap is the baseline; each higher level must raise L*.
    Argb previous = toDark(kMidnight, 0, false).primary;
    for (int level : {10, 30, 60, 90}) {
        const Argb p = toDark(kMidnight, level, false).primary;
        EXPECT_GT(lstarFromArgb(p), lstarFromArgb(previous)) << level;
        previous = p;
    }
    EXPECT_EQ(toDark(kMidnight, 100, false).primary, kWhite);
    EXPECT_EQ(toDark(kMidnight, 250, false).primary, kWhite);
    EXPECT_EQ(toDark(kMidnight, -5, false).primary, kMidnight.primary);
}

TEST(ThemeEngineToDark, KeepsReferencesAndMissingColours)
{
    SchemeColors light = kMidnight;
    light.primaryRef = 0xFF00296B;
    light.error.reset();
    light.errorContainer.reset();
    light.appBarColor.reset();
    const SchemeColors dark = toDark(light, 30, true);
    EXPECT_EQ(dark.primaryRef, 0xFF00296Bu);
    EXPECT_FALSE(dark.error);
    EXPECT_FALSE(dark.appBarColor);
}

} // namespace
} // namespace quillary::engine
