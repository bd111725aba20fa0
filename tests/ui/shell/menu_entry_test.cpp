#include "ui/shell/menu/main_menu_tree.h"
#include "ui/shell/menu/menu_entry_metrics.h"
#include "ui/shell/menu/menu_entry_palette.h"
#include "ui/shell/menu/menu_highlight.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(ShellMenuEntryMetrics, WhatShowsAtEachPanelWidth)
{
    const struct
    {
        double width, rail;
        bool wide, label, tooltip, popup, children;
        double startInset, endInset;
    } cases[] = {
        // The pure rail: icons with tooltips, groups as pop-ups.
        {66, 66, false, false, true, true, false, 0, 8},
        {52, 52, false, false, true, true, false, 0, 5},
        // 9 wider than the rail: still no labels, and no tooltips either.
        {75, 66, false, false, false, true, false, 0, 8},
        // 10 wider: leaf labels and the group's own icon show, the panel is not wide yet.
        {76, 66, false, true, false, false, false, 0, 8},
        {77, 66, true, true, false, false, true, 12, 12},
        {280, 66, true, true, false, false, true, 12, 12},
        {280, 52, true, true, false, false, true, 12, 12},
        // Mid-animation widths below the rail.
        {30, 66, false, false, false, true, false, 0, 8},
    };
    for (const auto &c : cases) {
        const auto m = MenuEntryMetrics::of(c.width, c.rail);
        SCOPED_TRACE(testing::Message() << "W " << c.width << " R " << c.rail);
        EXPECT_EQ(m.isWide(), c.wide);
        EXPECT_EQ(m.showsSectionTitle(), c.wide);
        EXPECT_EQ(m.showsMenuHeader(), c.wide);
        EXPECT_EQ(m.showsLeafLabel(), c.label);
        EXPECT_EQ(m.showsLeafTooltip(true), c.tooltip);
        EXPECT_FALSE(m.showsLeafTooltip(false)); // a disabled entry never has a tooltip
        EXPECT_EQ(m.groupOffersPopup(), c.popup);
        EXPECT_EQ(m.groupRowToggles(), !c.popup);
        // The children of an expanded group, never in the rail; never while collapsed.
        EXPECT_EQ(m.showsChildren(false, true), c.children);
        EXPECT_FALSE(m.showsChildren(true, true));
        EXPECT_FALSE(m.showsChildren(false, false));
        EXPECT_EQ(m.startInset(), c.startInset);
        EXPECT_EQ(m.endInset(), c.endInset);
    }
}

TEST(ShellMenuEntryMetrics, NarrowPanelsDrawLittleOrNothing)
{
    EXPECT_TRUE(MenuEntryMetrics::of(3.9, 66).drawsNothing());
    EXPECT_FALSE(MenuEntryMetrics::of(4, 66).drawsNothing());
    // A child row's box never gets a negative width.
    EXPECT_EQ(MenuEntryMetrics::of(4, 66).childBoxWidth(), 0);
    EXPECT_EQ(MenuEntryMetrics::of(7, 52).childBoxWidth(), 2);
    EXPECT_EQ(MenuEntryMetrics::of(280, 66).childBoxWidth(), 268);
}

class ShellMenuHighlight : public ::testing::Test
{
protected:
    const ResponsiveMenuItems &entry(const char *name) const
    {
        const auto it = std::find_if(tree.cbegin(), tree.cend(), [name](const auto &e) {
            return e.name == QLatin1String(name);
        });
        EXPECT_NE(it, tree.cend()) << name;
        return *it;
    }

    const QList<ResponsiveMenuItems> tree = mainMenuTree();
};

TEST_F(ShellMenuHighlight, EachPanelFollowsOnlyItsOwnChoices)
{
    MenuHighlight sidePanel;
    // A new panel shows the page that "/dashboard" opens: the Dashboards group is highlighted.
    EXPECT_TRUE(sidePanel.isGroupHighlighted(entry("dashboard")));
    EXPECT_TRUE(sidePanel.isSelected(entry("dashboard").children[1])); // Crypto

    sidePanel.record(MainMenuType::charts);
    EXPECT_TRUE(sidePanel.isSelected(entry("charts")));
    EXPECT_FALSE(sidePanel.isGroupHighlighted(entry("dashboard")));

    // The drawer's panel is built afresh when it opens.
    MenuHighlight drawer;
    EXPECT_TRUE(drawer.isGroupHighlighted(entry("dashboard")));
    EXPECT_FALSE(drawer.isSelected(entry("charts")));
}

TEST_F(ShellMenuHighlight, GroupHighlightedOnlyThroughItsChildren)
{
    MenuHighlight panel;
    panel.record(MainMenuType::dataTable);
    for (const ResponsiveMenuItems &e : tree) {
        if (e.isGroup()) {
            EXPECT_EQ(panel.isGroupHighlighted(e), e.name == QLatin1String("table"))
                << e.name.toStdString();
        }
    }
    // The group's own value selects no child, so nothing is highlighted.
    panel.record(MainMenuType::table);
    EXPECT_FALSE(panel.isGroupHighlighted(entry("table")));
}

// Source-over of a colour at `alpha` on an opaque background, per channel.
int blendChannel(int fg, int bg, int alpha)
{
    return int(std::lround((fg * alpha + bg * (255 - alpha)) / 255.0));
}

TEST(ShellMenuEntryPalette, IconTintStrongerOnLightThemes)
{
    using namespace quillary::engine;
    const Argb primary = 0xFF6750A4;
    const Argb onSurface = 0xFF1D1B20;
    for (const bool light : {true, false}) {
        SCOPED_TRACE(light ? "light" : "dark");
        const auto p = MenuEntryPalette::forScheme(primary, onSurface, light);
        const int alpha = light ? 153 : 127;
        EXPECT_EQ(alphaOf(p.icon), 255);
        EXPECT_NEAR(redOf(p.icon), blendChannel(0x67, 0x1D, alpha), 1);
        EXPECT_NEAR(greenOf(p.icon), blendChannel(0x50, 0x1B, alpha), 1);
        EXPECT_NEAR(blueOf(p.icon), blendChannel(0xA4, 0x20, alpha), 1);
        EXPECT_EQ(p.text, 0xCC1D1B20u);
        EXPECT_EQ(p.disabled, 0x551D1B20u);

        EXPECT_EQ(p.iconColor(true, false), p.icon);
        EXPECT_EQ(p.textColor(false, false), p.disabled);
        EXPECT_EQ(p.iconColor(false, false), p.disabled);
        EXPECT_EQ(p.textColor(true, true), primary);
        EXPECT_EQ(p.iconColor(true, true), primary);
    }
}

} // namespace
