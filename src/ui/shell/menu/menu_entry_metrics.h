#pragma once

// The measures a menu entry takes from the width W its panel is given and the rail width R:
// whether labels, section titles, tooltips and children show, and the insets around entries.
// The panel's width animates, so every in-between width is possible.
struct MenuEntryMetrics
{
    // Fixed sizes of the entry views.
    static constexpr double leafRowHeight = 50;
    static constexpr double cornerRadius = 16;
    static constexpr double groupVerticalInset = 2;
    static constexpr double sectionTitleStartInset = 25;
    static constexpr double sectionTitleVerticalInset = 8;
    static constexpr double expandIndicatorSize = 25;
    static constexpr double childRowHeight = 20;
    static constexpr double childTapPadding = 6;
    static constexpr double childVerticalInset = 2;
    static constexpr double childrenTintOpacity = 0.4;
    static constexpr double railPopupItemHeight = 48;
    static constexpr double railPopupEndPadding = 50;
    static constexpr double tooltipStartOffset = 50;
    static constexpr int tooltipDelayMs = 500;
    static constexpr int colorAnimationMs = 200;
    static constexpr int expandAnimationMs = 200;
    // Entries are laid out at up to this width and cut off while the panel is narrower.
    static constexpr double maxLayoutWidth = 280;

    double width = 0; // W
    double railWidth = 0; // R

    static constexpr MenuEntryMetrics of(double width, double railWidth)
    {
        return {width, railWidth};
    }

    // Below 4 wide an entry draws nothing at all.
    constexpr bool drawsNothing() const { return width < 4; }
    // The panel shows labels: W greater than R + 10.
    constexpr bool isWide() const { return width > railWidth + 10; }
    // The pure rail: the panel exactly as wide as the rail.
    constexpr bool isPureRail() const { return width == railWidth; }

    constexpr double endInset() const
    {
        if (isWide())
            return 12;
        return railWidth >= 60 ? 8 : 5;
    }
    constexpr double startInset() const { return isWide() ? endInset() : 0; }

    // A leaf's label shows from W = R + 10 on (one pixel before the panel counts as wide).
    constexpr bool showsLeafLabel() const { return width >= railWidth + 10; }
    // A leaf's icon carries its label as tooltip only in the pure rail, and only when enabled.
    constexpr bool showsLeafTooltip(bool enabled) const { return isPureRail() && enabled; }
    // Section titles show only when wide; their divider shows at every width.
    constexpr bool showsSectionTitle() const { return isWide(); }
    // The block at the top of the menu list (the user block).
    constexpr bool showsMenuHeader() const { return isWide(); }
    // A group's leading cell: its icon from R + 10 on, else a pop-up button offering the children.
    constexpr bool groupOffersPopup() const { return width < railWidth + 10; }
    // Tapping a group's row expands or collapses it (not in the rail).
    constexpr bool groupRowToggles() const { return width >= railWidth + 10; }
    // The children block of an expanded group never shows in the rail.
    constexpr bool showsChildren(bool collapsed, bool hasChildren) const
    {
        return !collapsed && hasChildren && isWide();
    }
    // Width of the box inside a child row's tap area.
    constexpr double childBoxWidth() const
    {
        const double w = width - endInset();
        return w < 0 ? 0 : w;
    }
};
