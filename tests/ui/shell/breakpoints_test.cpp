#include "core/screen_type.h"
#include "ui/shell/layout/dashboard_frame_metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellBreakpoints, ScreenTypeByPageWidth)
{
    const struct
    {
        double pageWidth;
        ScreenType expected;
    } cases[] = {
        {0, ScreenType::mobile},     {599.9, ScreenType::mobile}, {600, ScreenType::tablet},
        {999.9, ScreenType::tablet}, {1000, ScreenType::desktop}, {2560, ScreenType::desktop},
    };
    for (const auto &c : cases)
        EXPECT_EQ(screenTypeOf(c.pageWidth), c.expected) << "page width " << c.pageWidth;
}

TEST(ShellBreakpoints, PagePaddingByWindowWidth)
{
    const struct
    {
        double windowWidth;
        double padding;
    } cases[] = {
        {390, 8}, {599.9, 8}, {600, 12}, {1699, 12}, {1700, 18}, {2799, 18}, {2800, 24}, {3840, 24},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Breakpoints::pagePadding(c.windowWidth), c.padding) << "window " << c.windowWidth;
}

TEST(ShellBreakpoints, ComponentSwitchesAtTheirWidths)
{
    // Two widgets sit side by side from exactly 550 on.
    EXPECT_TRUE(Breakpoints::isTwoColumn(550));
    EXPECT_FALSE(Breakpoints::isTwoColumn(549.9));
    // The error pages' desktop child from a 1100 window on.
    EXPECT_TRUE(Breakpoints::isDesktopWindow(1100));
    EXPECT_FALSE(Breakpoints::isDesktopWindow(1099));
    // The full side menu may show from 1200 on.
    EXPECT_TRUE(Breakpoints::isFullMenuWindow(1200));
    EXPECT_FALSE(Breakpoints::isFullMenuWindow(1199));
}

TEST(ShellBreakpoints, DashboardFrameByWindowSize)
{
    const struct
    {
        double width, height;
        bool compact;
        double railWidth;
        bool searchField;
    } cases[] = {
        {1440, 900, false, 66, true},
        {1079, 900, false, 66, true}, // the grid button and search field just fit
        {1078, 900, false, 66, false},
        {700, 650, true, 52, false}, // low window: compact although wide enough
        {1000, 650, true, 52, false},
        {1000, 700, false, 66, false},
        {1400, 699, true, 52, true}, // compact and wide top bar do not exclude each other
        {599, 1000, true, 52, false},
        {600, 700, false, 66, false},
        {390, 844, true, 52, false},
    };
    for (const auto &c : cases) {
        const auto metrics = DashboardFrameMetrics::forWindow(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(metrics.compact, c.compact);
        EXPECT_EQ(metrics.railWidthInEffect, c.railWidth);
        EXPECT_EQ(metrics.showsSearchField, c.searchField);
        // Compact windows trade the profile menu for the overflow menu.
        EXPECT_EQ(metrics.showsOverflowMenu, c.compact);
    }
}

} // namespace
