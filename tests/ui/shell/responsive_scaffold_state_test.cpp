#include "ui/shell/layout/dashboard_frame_metrics.h"
#include "ui/shell/layout/responsive_scaffold_state.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTopLevelEntries = 17;

// What the frame shows: side menu mode and width, title, drawer button, edge drag.
struct FrameView
{
    SideMenuMode mode;
    double width;
    bool title;
    bool drawerButton;
    bool edgeDrag;
    bool operator==(const FrameView &) const = default;
};

void PrintTo(const FrameView &v, std::ostream *os)
{
    static const char *modes[] = {"full", "rail", "hidden"};
    *os << modes[int(v.mode)] << " " << v.width << (v.title ? " title" : "")
        << (v.drawerButton ? " drawer-button" : "") << (v.edgeDrag ? " edge-drag" : "");
}

class ShellScaffold : public ::testing::Test
{
protected:
    // The owner rebuilds the frame for a window of this size, with the rail width it derives.
    void resize(double width, double height = 900)
    {
        state.ownerRebuilt(QSizeF(width, height),
                           DashboardFrameMetrics::forWindow(width, height).railWidthInEffect);
    }

    // The side panel's button, followed by the end of the width animation it starts.
    void pressMenuButtonAndAnimate()
    {
        state.sidePanelMenuButtonPressed();
        state.sidePanelAnimationFinished();
    }

    FrameView view() const
    {
        return {state.sideMenuMode(), state.activeMenuWidth(), state.showsTitle(),
                state.showsDrawerButton(), state.edgeDragOpensDrawer()};
    }

    ResponsiveScaffoldState state {kTopLevelEntries};
};

const FrameView kFull {SideMenuMode::full, 280, false, false, false};
const FrameView kRail66 {SideMenuMode::rail, 66, true, false, false};
const FrameView kRail52 {SideMenuMode::rail, 52, true, false, false};
const FrameView kHiddenBeforeSlideOut {SideMenuMode::hidden, 0, true, false, true};
const FrameView kHidden {SideMenuMode::hidden, 0, true, true, true};

TEST_F(ShellScaffold, FullMenuFrom1200)
{
    resize(1200);
    EXPECT_EQ(view(), kFull);
    resize(1199);
    EXPECT_EQ(view(), kRail66);
    resize(1200);
    EXPECT_EQ(view(), kFull);
}

TEST_F(ShellScaffold, ResizeSequenceHidesAndRestoresTheMenu)
{
    const struct
    {
        double width;
        FrameView expected;
    } steps[] = {
        {800, kRail66},
        {500, kHiddenBeforeSlideOut}, // below 600 the rail goes
        {700, kRail66}, // and comes back above
        {1300, kFull},
    };
    for (const auto &step : steps) {
        resize(step.width);
        EXPECT_EQ(view(), step.expected) << "after resizing to " << step.width;
    }
}

TEST_F(ShellScaffold, CollapsedMenuReturnsAsRailOnWideWindow)
{
    resize(1300);
    pressMenuButtonAndAnimate();
    ASSERT_EQ(view(), kRail66);
    resize(500);
    resize(1300); // menuHidden was set on the way; the wide window ignores it
    EXPECT_EQ(view(), kRail66);
    pressMenuButtonAndAnimate();
    EXPECT_EQ(view(), kFull);
}

TEST_F(ShellScaffold, MenuButtonOnWideWindowOnlyAlternatesFullAndRail)
{
    resize(1440);
    for (const FrameView &expected : {kRail66, kFull, kRail66, kFull}) {
        pressMenuButtonAndAnimate();
        EXPECT_EQ(view(), expected);
        EXPECT_FALSE(state.menuHidden());
    }
}

TEST_F(ShellScaffold, MenuButtonBelow1200HidesRailAndDrawerBringsItBack)
{
    resize(1100);
    state.sidePanelMenuButtonPressed();
    // The rail is sliding away: the title shows, the drawer button waits for the animation.
    EXPECT_EQ(view(), kHiddenBeforeSlideOut);
    state.sidePanelAnimationFinished();
    EXPECT_EQ(view(), kHidden);

    // The drawer's own menu button: the drawer closes, the rail returns after the delay.
    state.railReturnDelayElapsed();
    EXPECT_EQ(state.sideMenuMode(), SideMenuMode::rail);
    EXPECT_EQ(state.activeMenuWidth(), 66);
    EXPECT_FALSE(state.showsDrawerButton());
    EXPECT_FALSE(state.edgeDragOpensDrawer());
    state.sidePanelAnimationFinished();
    EXPECT_EQ(view(), kRail66);
}

TEST_F(ShellScaffold, CompactWindowUsesNarrowRail)
{
    resize(700, 650);
    EXPECT_EQ(view(), kRail52);
    resize(1000, 650);
    EXPECT_EQ(view(), kRail52);
}

TEST_F(ShellScaffold, OnlyRealSizeChangesMoveTheMenu)
{
    // A rebuild at an unchanged size keeps the rail the user hid, even the first rebuild.
    resize(900);
    pressMenuButtonAndAnimate();
    resize(900);
    EXPECT_EQ(view(), kHidden);
}

TEST_F(ShellScaffold, WindowOpenedNarrowKeepsItsRailUntilResized)
{
    // The first build only records the size.
    resize(500);
    EXPECT_EQ(view(), kRail52);
    resize(520);
    EXPECT_EQ(view(), kHiddenBeforeSlideOut);
}

TEST_F(ShellScaffold, OwnerListsTakenOnlyWithOneValuePerEntry)
{
    QList<bool> tooShort(kTopLevelEntries - 1, false);
    EXPECT_FALSE(state.adoptMenuItemsEnabled(tooShort));
    EXPECT_EQ(state.menuItemsEnabled(), QList<bool>(kTopLevelEntries, true));

    QList<bool> oneDisabled(kTopLevelEntries, true);
    oneDisabled[3] = false;
    EXPECT_TRUE(state.adoptMenuItemsEnabled(oneDisabled));
    EXPECT_EQ(state.menuItemsEnabled(), oneDisabled);
    EXPECT_FALSE(state.adoptMenuItemsEnabled(oneDisabled)); // the same list again: nothing new

    EXPECT_FALSE(state.adoptMenuItemsIconState({ResponsiveMenuItemIconState::primary}));
    EXPECT_EQ(state.menuItemsIconState().size(), kTopLevelEntries);
}

} // namespace
