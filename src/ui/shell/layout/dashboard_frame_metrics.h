#pragma once

#include "core/breakpoints.h"

// What the dashboard frame derives from the window size before it builds the responsive
// scaffold: the rail width, which top-bar items fit, and which trailing menu it shows.
struct DashboardFrameMetrics
{
    static constexpr double railWidth = 66;
    static constexpr double compactRailWidth = 52;
    static constexpr double menuWidth = 280;
    static constexpr double searchFieldWidth = 450;

    // Below 600 wide or 700 high.
    bool compact = false;
    // Width of the icon rail and of each icon cell.
    double railWidthInEffect = railWidth;
    // The grid-menu button and the search field sit after the title.
    bool showsSearchField = false;
    // The last top-bar action is the overflow menu (compact) rather than the profile menu.
    bool showsOverflowMenu = false;

    static constexpr DashboardFrameMetrics forWindow(double windowWidth, double windowHeight)
    {
        DashboardFrameMetrics metrics;
        metrics.compact = Breakpoints::isCompactWindow(windowWidth, windowHeight);
        metrics.railWidthInEffect = metrics.compact ? compactRailWidth : railWidth;
        metrics.showsSearchField = Breakpoints::hasWideTopBar(windowWidth);
        metrics.showsOverflowMenu = metrics.compact;
        return metrics;
    }
};
