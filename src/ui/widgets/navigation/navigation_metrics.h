/*
 * Each size is a static constexpr member of a nested struct, one struct per component, so a file
 * aliases its group (using Metrics = NavigationMetrics::NavigationRail) and reads the constants
 * without any instance.
 */
#pragma once

// Fixed geometry of the navigation components, in logical pixels (durations in milliseconds),
// one group per component; the theme's sizes (bar heights, label and icon sizes) come on top.
struct NavigationMetrics
{
    struct AppBar
    {
        // Fixed heights of the medium and large app bar variants.
        static constexpr double mediumHeight = 112;
        static constexpr double largeHeight = 152;
        static constexpr double edge = 4; // icon buttons from the edges
        static constexpr double titleInset = 16;
        static constexpr int scrollFadeMs = 200;
    };

    struct BarIconButton
    {
        // Stays an int because it is meant for a widget's tap-target size.
        static constexpr int side = 48; // tap target
        static constexpr double layer = 40; // state layer circle
        static constexpr double icon = 24;
    };

    struct BehindBarArea
    {
        // Height of the sample content area, and the corner radius used with it.
        static constexpr int contentHeight = 96;
        static constexpr double radius = 12;
    };

    struct BottomAppBar
    {
        static constexpr int padding = 16;
        static constexpr int gap = 4;
    };

    struct BottomNavigationBar
    {
        static constexpr double height = 56;
        static constexpr double topPadding = 8;
    };

    struct Drawer
    {
        // Opacity of the scrim.
        static constexpr double scrimOpacity = 0.32;
    };

    struct DrawerDestinations
    {
        // Row height, then the horizontal run: icon inset, icon, gap before the label, end inset.
        static constexpr double rowHeight = 56;
        static constexpr double iconInset = 16;
        static constexpr double icon = 24;
        static constexpr double gap = 12;
        static constexpr double endInset = 24;
    };

    struct NavigationBadge
    {
        // Dot side, pill height and padding per side; the pill width is max(16, text advance + 2 ×
        // 4).
        static constexpr double dot = 6;
        static constexpr double height = 16;
        static constexpr double padding = 4;
    };

    struct NavigationBar
    {
        // The bar's indicator grows from a 32 × 32 square to this 64 × 32 pill as a destination
        // becomes selected.
        static constexpr double indicatorWidth = 64;
        static constexpr double indicatorHeight = 32;
        static constexpr double labelGap = 4;
    };

    struct NavigationRail
    {
        // The rail's indicator is narrower; the gap sits between the indicator and a label shown
        // below it.
        static constexpr double indicatorWidth = 56;
        static constexpr double indicatorHeight = 32;
        static constexpr double labelGap = 4;
        // Space kept at the end of the extended rail after a beside-label; the width change takes
        // 200 ms.
        static constexpr double extendedPadding = 16;
        static constexpr int extendMs = 200;
    };

    struct SearchBar
    {
        // Search field height with its side padding and icon size.
        static constexpr double height = 56;
        static constexpr double padding = 16;
        static constexpr double icon = 24;
    };

    struct SearchView
    {
        // Row height of a search suggestion, with its padding and icon size.
        static constexpr double rowHeight = 48;
        static constexpr double padding = 16;
        static constexpr double icon = 24;
    };

    struct TabBar
    {
        static constexpr double tabPadding = 16;
        // First tab's offset from the start, plus the icon size and the gap before a badge.
        static constexpr double startOffset = 52;
        static constexpr double icon = 24;
        static constexpr double badgeGap = 4;
        static constexpr double wheelStep = 48; // scroll of overflowing tabs per wheel notch
    };
};
