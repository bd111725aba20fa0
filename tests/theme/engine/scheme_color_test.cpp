/*
 * Checks that scheme colour roles convert consistently between positions and names, and that a
 * ColorScheme stores each role in its own member while black, white and transparent stay fixed.
 */
#include "theme/engine/color_scheme.h"
#include "theme/engine/scheme_color.h"

#include <gtest/gtest.h>

namespace quillary::engine {
namespace {

TEST(ThemeEngineSchemeColor, NamesAndPositionsRoundTrip)
{
    // Every position must yield a role whose name leads back to the same role.
    for (int i = 0; i < kSchemeColorCount; ++i) {
        const auto role = schemeColorAt(i);
        ASSERT_TRUE(role);
        EXPECT_EQ(schemeColorFromName(schemeColorName(*role)), role);
    }
    EXPECT_EQ(schemeColorAt(48), SchemeColor::transparent);
    EXPECT_EQ(schemeColorAt(0), SchemeColor::primary);
    EXPECT_EQ(schemeColorName(SchemeColor::onPrimaryFixedVariant), "onPrimaryFixedVariant");
    // One past transparent and below zero both fall outside the roles.
    EXPECT_EQ(schemeColorAt(49), std::nullopt);
    EXPECT_EQ(schemeColorAt(-1), std::nullopt);
    EXPECT_EQ(schemeColorFromName("background"), std::nullopt);
}

TEST(ThemeEngineColorScheme, RolesReadAndWriteTheirOwnMember)
{
    ColorScheme scheme;
    for (int i = 0; i < kSchemeColorCount; ++i)
        scheme.setColor(SchemeColor(i), 0xFF000000u + Argb(i + 1));
    for (int i = 0; i <= int(SchemeColor::surfaceTint); ++i)
        EXPECT_EQ(scheme.color(SchemeColor(i)), 0xFF000000u + Argb(i + 1));
    EXPECT_EQ(scheme.onSurfaceVariant, 0xFF000000u + Argb(int(SchemeColor::onSurfaceVariant) + 1));
    EXPECT_EQ(scheme.color(SchemeColor::black), kBlack);
    EXPECT_EQ(scheme.color(SchemeColor::white), kWhite);
    EXPECT_EQ(scheme.color(SchemeColor::transparent), kTransparent);
}

} // namespace
} // namespace quillary::engine
