/*
 * Checks the table of predefined schemes. It covers how positions map to FlexScheme values and to
 * names, and that the two material baselines hold fixed reference colours. It also checks that
 * every scheme's light and dark sets order main and container colours by lightness, and that three
 * seeded schemes follow their seed's hue and set tones. Lookups go through flexSchemeAt,
 * flexSchemeName and predefinedScheme, which returns a reference to a stored SchemeDescription.
 */
#include "theme/engine/hct.h"
#include "theme/engine/predefined_schemes.h"

#include <gtest/gtest.h>
#include <set>

namespace quillary::engine {
namespace {

TEST(ThemeEnginePredefinedSchemes, StoredPositionsAndNames)
{
    EXPECT_EQ(flexSchemeAt(0), FlexScheme::material);
    EXPECT_EQ(flexSchemeAt(37), FlexScheme::materialBaseline);
    EXPECT_EQ(flexSchemeAt(52), FlexScheme::blackWhite);
    EXPECT_EQ(flexSchemeAt(67), FlexScheme::custom);
    // Both 68 and -1 give std::nullopt rather than a scheme, so the test expects positions 0 to 67
    // to be the valid range.
    EXPECT_EQ(flexSchemeAt(68), std::nullopt);
    EXPECT_EQ(flexSchemeAt(-1), std::nullopt);
    EXPECT_EQ(flexSchemeName(FlexScheme::materialBaseline), "materialBaseline");
    EXPECT_EQ(flexSchemeName(FlexScheme::shadZinc), "shadZinc");
    EXPECT_EQ(flexSchemeName(FlexScheme::custom), "custom");
    // This compares addresses, not contents: the custom entry must be the same object that
    // defaultCustomScheme returns.
    EXPECT_EQ(&predefinedScheme(FlexScheme::custom), &defaultCustomScheme());
}

TEST(ThemeEnginePredefinedSchemes, MaterialBaselinesAreThePublishedColours)
{
    // These are exact ARGB comparisons with no tolerance, so any recomputation of the baselines
    // must reproduce them bit for bit.
    const SchemeDescription &m3 = predefinedScheme(FlexScheme::materialBaseline);
    EXPECT_EQ(m3.light.primary, 0xFF6750A4u);
    EXPECT_EQ(m3.light.primaryContainer, 0xFFEADDFFu);
    EXPECT_EQ(m3.light.secondary, 0xFF625B71u);
    EXPECT_EQ(m3.light.tertiary, 0xFF7D5260u);
    EXPECT_EQ(m3.light.error, 0xFFB3261Eu);
    EXPECT_EQ(m3.dark.primary, 0xFFD0BCFFu);
    EXPECT_EQ(m3.dark.primaryContainer, 0xFF4F378Bu);
    const SchemeDescription &m2 = predefinedScheme(FlexScheme::material);
    EXPECT_EQ(m2.light.primary, 0xFF6200EEu);
    EXPECT_EQ(m2.light.secondary, 0xFF03DAC6u);
    EXPECT_EQ(m2.light.error, 0xFFB00020u);
    EXPECT_EQ(m2.dark.primary, 0xFFBB86FCu);
    EXPECT_EQ(m2.dark.error, 0xFFCF6679u);
}

// In light sets the main colours are the darker of main / container, in dark sets the lighter,
// so text rules (white on light primaries, dark on dark ones) hold for every scheme.
TEST(ThemeEnginePredefinedSchemes, EverySchemeHasUsableLightAndDarkSets)
{
    // Names are collected across all schemes. insert().second is false on a repeat, so a duplicate
    // name fails and is printed.
    std::set<std::string_view> names;
    for (int i = 0; i < kPredefinedSchemeCount; ++i) {
        // This relies on FlexScheme values 0 to kPredefinedSchemeCount - 1 each being a scheme.
        const auto scheme = FlexScheme(i);
        const SchemeDescription &d = predefinedScheme(scheme);
        EXPECT_TRUE(names.insert(d.name).second) << d.name;
        EXPECT_FALSE(d.description.empty());
        const std::string what(flexSchemeName(scheme));
        // Lightness is compared as L*. In every light set the main colour must have a lower L*
        // than its container.
        for (auto [main, container] : {std::pair {d.light.primary, d.light.primaryContainer},
                                       std::pair {d.light.secondary, d.light.secondaryContainer},
                                       std::pair {d.light.tertiary, d.light.tertiaryContainer}})
            EXPECT_LT(lstarFromArgb(main), lstarFromArgb(container)) << what << " light";
        // Dark sets reverse the order: the main colour must be lighter than its container.
        for (auto [main, container] : {std::pair {d.dark.primary, d.dark.primaryContainer},
                                       std::pair {d.dark.secondary, d.dark.secondaryContainer},
                                       std::pair {d.dark.tertiary, d.dark.tertiaryContainer}})
            EXPECT_GT(lstarFromArgb(main), lstarFromArgb(container)) << what << " dark";
        // This is an absolute bound beside the ordering: a light primary at L* 60 or above fails
        // even when its container is lighter.
        EXPECT_LT(lstarFromArgb(d.light.primary), 60.0) << what;
        // Only these two colours of each scheme are checked for full alpha.
        EXPECT_TRUE(isOpaque(d.light.primary) && isOpaque(d.dark.tertiaryContainer)) << what;
    }
}

TEST(ThemeEnginePredefinedSchemes, MaterialThreeSeededSchemesKeepTheirSeedHue)
{
    // Each scheme is paired with the seed colour it is expected to be built from.
    const std::pair<FlexScheme, Argb> seeds[] = {{FlexScheme::redM3, 0xFFF44336},
                                                 {FlexScheme::tealM3, 0xFF009688},
                                                 {FlexScheme::deepOrangeM3, 0xFFFF5722}};
    for (auto [scheme, seed] : seeds) {
        const SchemeDescription &d = predefinedScheme(scheme);
        EXPECT_LT(
            differenceDegrees(Hct::fromArgb(d.light.primary).hue(), Hct::fromArgb(seed).hue()),
            3.0);
        // Seeded schemes place the light primary at tone 40 and the dark primary at tone 80, each
        // within 1.
        EXPECT_NEAR(lstarFromArgb(d.light.primary), 40.0, 1.0);
        EXPECT_NEAR(lstarFromArgb(d.dark.primary), 80.0, 1.0);
        // The reference field keeps the seed itself, unchanged, not a colour derived from it.
        EXPECT_EQ(d.light.primaryRef, seed);
    }
}

} // namespace
} // namespace quillary::engine
