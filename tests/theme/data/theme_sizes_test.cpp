// sameSizes(): a theme whose settings change a size (a padding, a height, a density, the type
// scale) lays widgets out differently; one whose settings change only colours or radii does not.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/theme_builders.h"

#include <gtest/gtest.h>

using namespace quillary;

namespace {

// One parameter row: a settings key, the text written to it, and whether the themes built with
// that change must differ from the default ones in some size.
struct SizeCase
{
    const char *key;
    const char *value;
    // True when sameSizes must report a difference between the default theme and the changed one,
    // false when the two themes may differ but must keep every size.
    bool sizesChange;
};

class ThemeSizesTest : public ::testing::TestWithParam<SizeCase>
{
};

// Builds the light and the dark theme twice, once from default settings and once with only the
// parameter's setting changed. Each mode whose theme really changes is then checked against the
// case's sizesChange flag.
TEST_P(ThemeSizesTest, SeesAChangedSizeAndOnlyThat)
{
    SettingsFixture base;
    SettingsFixture changed;
    // Keys and values are plain ASCII literals, so fromLatin1 converts them without loss.
    changed.set(QString::fromLatin1(GetParam().key), QString::fromLatin1(GetParam().value));
    bool seen = false;
    for (const bool dark : {false, true}) {
        const ThemeData a
            = dark ? flexThemeDark(base.controller()) : flexThemeLight(base.controller());
        const ThemeData b
            = dark ? flexThemeDark(changed.controller()) : flexThemeLight(changed.controller());
        if (a == b)
            continue; // a setting of the other mode
        // A setting that alters only one mode's theme leaves the other mode equal, and that mode
        // is skipped rather than counted as a size match.
        seen = true;
        // A theme compared with its own copy must report the same sizes; without this a sameSizes
        // that always returned false would pass every size-changing row.
        EXPECT_TRUE(sameSizes(a, ThemeData(a)));
        // On failure the first differing field of the two themes is printed, so the report names
        // what moved.
        EXPECT_EQ(sameSizes(a, b), !GetParam().sizesChange) << firstDifference(a, b).toStdString();
        // The result must not depend on argument order.
        EXPECT_EQ(sameSizes(b, a), sameSizes(a, b));
    }
    // Fails when neither mode's theme changes, so a key that the builders ignore cannot pass both
    // loops by skipping them.
    EXPECT_TRUE(seen) << "the setting changes neither theme";
}

// The first nine rows change a padding, font size, height, density, elevation or one of the
// Material 3 switches and must alter sizes; the last four change a scheme, a blend level, a radius
// or a duration and must leave sizes as they were.
INSTANTIATE_TEST_SUITE_P(Settings, ThemeSizesTest,
                         ::testing::Values(SizeCase {"chipPaddingTop", "2", true},
                                           SizeCase {"chipFontSize", "18", true},
                                           SizeCase {"sliderTrackHeight", "10", true},
                                           SizeCase {"inputDecoratorIsDense", "true", true},
                                           SizeCase {"listTileMinVerticalPadding", "12", true},
                                           SizeCase {"menuElevation", "9", true},
                                           SizeCase {"popupMenuElevation", "9", true},
                                           SizeCase {"useMaterial3", "false", true},
                                           SizeCase {"useMaterial3Typography", "false", true},
                                           SizeCase {"schemeIndex", "5", false},
                                           SizeCase {"blendLevelLight", "30", false},
                                           SizeCase {"toggleButtonsBorderRadius", "3", false},
                                           SizeCase {"tooltipWaitDuration", "250", false}));

} // namespace
