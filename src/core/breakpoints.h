#pragma once

// The named widths and heights (logical pixels) at which the application changes its layout,
// and the small rules built on them. Page widths are what the frame leaves to a screen's
// content; window sizes are the application window's.

namespace Breakpoints {

// Page width: below `mobile` a screen is mobile, below `tablet` it is a tablet, else desktop.
inline constexpr double mobile = 600;
inline constexpr double tablet = 1000;

// Window width from which the side menu may show at full width.
inline constexpr double fullMenuWindow = 1200;
// Window width below which a window size change hides the side menu.
inline constexpr double narrowWindow = 600;
// A window narrower than compactWidth or lower than compactHeight is compact.
inline constexpr double compactWidth = 600;
inline constexpr double compactHeight = 700;
// Window width from which the top bar holds the grid-menu button and the search field.
inline constexpr double wideTopBar = 1079;
// Window width from which the two-way responsive switch (error pages) shows its desktop child.
inline constexpr double appResponsiveDesktop = 1100;
// Available width from which two widgets sit side by side.
inline constexpr double twoColumn = 550;

constexpr bool isFullMenuWindow(double windowWidth)
{
    return windowWidth >= fullMenuWindow;
}

constexpr bool isNarrowWindow(double windowWidth)
{
    return windowWidth < narrowWindow;
}

constexpr bool isCompactWindow(double windowWidth, double windowHeight)
{
    return windowWidth < compactWidth || windowHeight < compactHeight;
}

constexpr bool hasWideTopBar(double windowWidth)
{
    return windowWidth >= wideTopBar;
}

// The desktop test of the two-child responsive switch.
constexpr bool isDesktopWindow(double windowWidth)
{
    return windowWidth >= appResponsiveDesktop;
}

// Whether two widgets given `availableWidth` are laid out as a row (else as a column).
constexpr bool isTwoColumn(double availableWidth, double breakpoint = twoColumn)
{
    return availableWidth >= breakpoint;
}

// Padding around a page's scrolling content, by window width.
constexpr double pagePadding(double windowWidth)
{
    if (windowWidth < 600)
        return 8;
    if (windowWidth < 1700)
        return 12;
    if (windowWidth < 2800)
        return 18;
    return 24;
}

} // namespace Breakpoints
