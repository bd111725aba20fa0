// Every setting of the app bar, tab bar, bottom app bar, search, navigation bar, bottom
// navigation bar, navigation rail and drawer themes changes what its sample paints; the settings
// that cannot show are listed with the reason, and the test holds them to it.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/navigation/app_bar_showcase.h"
#include "ui/widgets/navigation/bottom_app_bar_showcase.h"
#include "ui/widgets/navigation/bottom_navigation_bar_showcase.h"
#include "ui/widgets/navigation/drawer_showcase.h"
#include "ui/widgets/navigation/navigation_bar_showcase.h"
#include "ui/widgets/navigation/navigation_drawer_showcase.h"
#include "ui/widgets/navigation/navigation_item.h"
#include "ui/widgets/navigation/navigation_rail.h"
#include "ui/widgets/navigation/navigation_rail_showcase.h"
#include "ui/widgets/navigation/search_bar_showcase.h"
#include "ui/widgets/navigation/tab_bar.h"
#include "ui/widgets/navigation/tab_bar_for_app_bar_showcase.h"
#include "ui/widgets/navigation/tab_bar_for_background_showcase.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Picks which sample makeSample builds for a case. The navigation drawer and the plain drawer are
// separate groups, so one drawer key can be checked on both samples: drawerBorderRadius uses
// NavigationDrawerShowcase, and drawerBorderRadiusPlainDrawer uses DrawerShowcase.
enum class Group {
    appBar,
    tabBars,
    bottomAppBar,
    search,
    navigationBar,
    bottomNavigationBar,
    navigationRail,
    navigationDrawer,
    drawer,
};

// What the sample is doing while it is painted.
enum class Action {
    // The sample is rendered straight after it is shown, with no interaction in between.
    none,
    // Needed by the scrolled-under cases. The table of settings without effect has a matching case
    // with no scroll (appBarScrolledUnderElevationAtRest). That case shows the same elevation key
    // changes nothing while the content is at rest.
    scrollAppBarContent,
    // Moves the background tab bar to index 2 and calls settle(96), which is shorter than the
    // settle(400) of the other waiting actions. The tabBarIndicatorAnimation case relies on the
    // picture taken at that point differing between the default and the elastic animation.
    tabIndicatorMidway,
    // Opens the search view and pumps events once, without a settle. The search cases with the
    // View suffix compare the open view instead of the closed bar.
    openSearchView,
    // Only navigationRailMinExtendedWidth uses this action. Its twin among the settings without
    // effect leaves the rail collapsed and expects no change.
    extendRail,
};

using Settings = SettingList;

// One test parameter, shared by both tables. The same case shape is checked for a changed picture
// in kChanges and for an identical picture in kNoEffect.
struct EffectCase
{
    // Becomes the gtest test name through the name generator lambda in the instantiations. It must
    // therefore be unique within its table and contain only letters, digits and underscores.
    const char *name;
    Group group;
    // Key and value pairs as strings, for example {"appBarOpacityLight", "0.5"}. Keys ending in
    // Light only show with dark false, and keys ending in Dark only show with dark true. The cross
    // cases in kNoEffect hold that split.
    Settings settings; // what the case changes
    // Passed to install before the sample is built, so the whole picture is taken under the dark
    // theme when true.
    bool dark = false;
    // Must match the group. Each action looks up a showcase of one type with findChild, and the
    // tables pair scrollAppBarContent only with appBar, tabIndicatorMidway with tabBars,
    // openSearchView with search and extendRail with navigationRail.
    Action action = Action::none;
    // Holds what a setting needs before it can show at all. For example, kRailLabels makes rail
    // labels paint for the label colour and size cases. navigationRailOpacity first gets a
    // tertiaryContainer background so the opacity change has a colour to act on.
    Settings context = {}; // set before both paints
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
std::ostream &operator<<(std::ostream &os, const EffectCase &c)
{
    return os << c.name;
}

// Context for the plain-path cases in kNoEffect. With useFlexColorScheme false, component settings
// such as tabBarIndicatorWeight are expected to leave the picture unchanged.
const Settings kPlain {{"useFlexColorScheme", "false"}};
// The label type "all" is itself a change case, so the default label type paints a different set
// of labels. The label colour and size cases set it as context so both before and after pictures
// carry labels.
const Settings kRailLabels {{"navigationRailLabelType", "all"}};

// Builds a new parent widget with a vertical layout holding the showcase or showcases for the
// group. Every showcase is created with w as parent, so deleting w deletes them too. The caller
// owns the returned widget. tabBars stacks two showcases, so tab settings are compared on both,
// and tabIndicatorMidway drives the background one.
QWidget *makeSample(Group group)
{
    auto *w = new QWidget();
    auto *layout = new QVBoxLayout(w);
    switch (group) {
    case Group::appBar:
        layout->addWidget(new AppBarShowcase(w));
        break;
    case Group::tabBars:
        layout->addWidget(new TabBarForAppBarShowcase(w));
        layout->addWidget(new TabBarForBackgroundShowcase(w));
        break;
    case Group::bottomAppBar:
        layout->addWidget(new BottomAppBarShowcase(w));
        break;
    case Group::search:
        layout->addWidget(new SearchBarShowcase(w));
        break;
    case Group::navigationBar:
        layout->addWidget(new NavigationBarShowcase(w));
        break;
    case Group::bottomNavigationBar:
        layout->addWidget(new BottomNavigationBarShowcase(w));
        break;
    case Group::navigationRail:
        layout->addWidget(new NavigationRailShowcase(350, w));
        break;
    case Group::navigationDrawer:
        layout->addWidget(new NavigationDrawerShowcase(w));
        break;
    case Group::drawer:
        layout->addWidget(new DrawerShowcase(w));
        break;
    }
    // Ownership passes to the caller; paint takes it into a unique_ptr at once.
    return w;
}

// Supplies the fixture's paint hook for EffectCase. Each picture comes from a new sample, so the
// before and after images share no widget state such as scroll position or an open search view.
class NavigationSettingsEffect : public SettingsEffectFixture<EffectCase>
{
protected:
    // The order is: install the theme, build the sample, show it offscreen, run the action,
    // render. The sample is created only after install, so it never exists under the previous
    // theme. The action runs after the widget is shown, so the layout has sizes when the scroll
    // bar, tab index or rail state changes.
    QImage paint(const EffectCase &c) override
    {
        install(c.dark);
        // Frees the sample and all its showcases when paint returns, which is after render has
        // produced the image.
        std::unique_ptr<QWidget> sample(makeSample(c.group));
        showOffscreen(sample.get(), 560);
        act(sample.get(), c.action);
        return render(sample.get());
    }

    // Assumes the sample holds the showcase the action needs. findChild returns nullptr when no
    // child of that type exists, and every case below dereferences the result directly. A case
    // whose action and group do not match would crash instead of failing.
    void act(QWidget *root, Action action)
    {
        switch (action) {
        case Action::none:
            break;
        // The braces scope the local pointer to this case label, as C++ requires for declarations
        // inside a switch.
        case Action::scrollAppBarContent: {
            QAbstractScrollArea *area = root->findChild<AppBarShowcase *>()->scrollArea();
            // QScrollBar clamps setValue to its range. The content must be taller than the
            // viewport for the value 40 to move it and put content under the bar.
            area->verticalScrollBar()->setValue(40);
            settle(400);
            break;
        }
        case Action::tabIndicatorMidway: {
            // Only the background tab bar is moved. The app bar tab bar stays on its first tab, so
            // the indicator animation is seen in one place.
            TabBar *tabs = root->findChild<TabBarForBackgroundShowcase *>()->tabBar();
            // Changing the index starts the indicator moving from the current tab. The case
            // therefore needs at least three tabs in this bar for index 2 to exist.
            tabs->setCurrentIndex(2);
            settle(96);
            break;
        }
        case Action::openSearchView:
            // The single processEvents delivers the open without waiting for any animation. The
            // search view cases compare the view in that state.
            root->findChild<SearchBarShowcase *>()->openView();
            QCoreApplication::processEvents();
            break;
        case Action::extendRail:
            // After extending, settle(400) gives the rail time to reach its extended layout. The
            // minimum extended width only affects the picture in that layout.
            root->findChild<NavigationRailShowcase *>()->rail()->setExtended(true);
            settle(400);
            break;
        }
        // No hover or focus state from the input helpers leaks into the picture.
        QCoreApplication::processEvents();
    }
};

// clang-format off
const EffectCase kChanges[] = {
    // App bar
    {"appBarStyleLight", Group::appBar, {{"appBarStyleLight", "surface"}}},
    {"appBarStyleDark", Group::appBar, {{"appBarStyleDark", "surface"}}, true},
    {"appBarStyleMaterial", Group::appBar, {{"appBarStyleLight", "material"}}},
    {"appBarStyleBackground", Group::appBar, {{"appBarStyleLight", "background"}}},
    {"appBarStyleScaffold", Group::appBar, {{"appBarStyleLight", "scaffoldBackground"}}},
    {"appBarStyleCustom", Group::appBar, {{"appBarStyleLight", "custom"}}, false, Action::none, {{"schemeIndex", "0"}}},
    {"appBarStyleDefault", Group::appBar, {{"appBarStyleLight", "null"}}},
    {"appBarOpacityLight", Group::appBar, {{"appBarOpacityLight", "0.5"}}},
    {"appBarOpacityDark", Group::appBar, {{"appBarOpacityDark", "0.5"}}, true},
    {"appBarElevationLight", Group::appBar, {{"appBarElevationLight", "4"}}},
    {"appBarElevationDark", Group::appBar, {{"appBarElevationDark", "4"}}, true},
    {"appBarScrolledUnderElevationLight", Group::appBar, {{"appBarScrolledUnderElevationLight", "10"}}, false, Action::scrollAppBarContent},
    {"appBarScrolledUnderElevationDark", Group::appBar, {{"appBarScrolledUnderElevationDark", "10"}}, true, Action::scrollAppBarContent},
    {"adaptiveAppBarScrollUnderOffLight", Group::appBar, {{"adaptiveAppBarScrollUnderOffLight", "all"}}, false, Action::scrollAppBarContent},
    {"adaptiveAppBarScrollUnderOffDark", Group::appBar, {{"adaptiveAppBarScrollUnderOffDark", "all"}}, true, Action::scrollAppBarContent},
    {"appBarCenterTitle", Group::appBar, {{"appBarCenterTitle", "true"}}},
    {"appBarBackgroundSchemeColorLight", Group::appBar, {{"appBarBackgroundSchemeColorLight", "tertiary"}}},
    {"appBarBackgroundSchemeColorDark", Group::appBar, {{"appBarBackgroundSchemeColorDark", "tertiary"}}, true},
    {"appBarForegroundSchemeColorLight", Group::appBar, {{"appBarForegroundSchemeColorLight", "error"}}},
    {"appBarForegroundSchemeColorDark", Group::appBar, {{"appBarForegroundSchemeColorDark", "error"}}, true},
    {"appBarIconSchemeColorLight", Group::appBar, {{"appBarIconSchemeColorLight", "error"}}},
    {"appBarIconSchemeColorDark", Group::appBar, {{"appBarIconSchemeColorDark", "error"}}, true},
    {"appBarActionsIconSchemeColorLight", Group::appBar, {{"appBarActionsIconSchemeColorLight", "error"}}},
    {"appBarActionsIconSchemeColorDark", Group::appBar, {{"appBarActionsIconSchemeColorDark", "error"}}, true},
    // Tab bars
    {"tabBarStyle", Group::tabBars, {{"tabBarStyle", "forBackground"}}},
    {"tabBarStyleUniversal", Group::tabBars, {{"tabBarStyle", "universal"}}},
    {"tabBarIndicatorLight", Group::tabBars, {{"tabBarIndicatorLight", "error"}}},
    {"tabBarIndicatorDark", Group::tabBars, {{"tabBarIndicatorDark", "error"}}, true},
    {"tabBarItemSchemeColorLight", Group::tabBars, {{"tabBarItemSchemeColorLight", "error"}}},
    {"tabBarItemSchemeColorDark", Group::tabBars, {{"tabBarItemSchemeColorDark", "error"}}, true},
    {"tabBarUnselectedItemSchemeColorLight", Group::tabBars, {{"tabBarUnselectedItemSchemeColorLight", "error"}}},
    {"tabBarUnselectedItemSchemeColorDark", Group::tabBars, {{"tabBarUnselectedItemSchemeColorDark", "error"}}, true},
    {"tabBarUnselectedItemOpacityLight", Group::tabBars, {{"tabBarUnselectedItemOpacityLight", "0.3"}}},
    {"tabBarUnselectedItemOpacityDark", Group::tabBars, {{"tabBarUnselectedItemOpacityDark", "0.3"}}, true},
    {"tabBarIndicatorSize", Group::tabBars, {{"tabBarIndicatorSize", "tab"}}},
    {"tabBarIndicatorWeight", Group::tabBars, {{"tabBarIndicatorWeight", "6"}}},
    {"tabBarIndicatorTopRadius", Group::tabBars, {{"tabBarIndicatorTopRadius", "0"}}},
    {"tabBarDividerColor", Group::tabBars, {{"tabBarDividerColor", "0xFFFF0000"}}},
    {"tabBarTabAlignment", Group::tabBars, {{"tabBarTabAlignment", "center"}}},
    {"tabBarTabAlignmentStartOffset", Group::tabBars, {{"tabBarTabAlignment", "startOffset"}}},
    {"tabBarIndicatorAnimation", Group::tabBars, {{"tabBarIndicatorAnimation", "elastic"}}, false, Action::tabIndicatorMidway},
    // Bottom app bar
    {"bottomAppBarElevationLight", Group::bottomAppBar, {{"bottomAppBarElevationLight", "0"}}},
    {"bottomAppBarElevationDark", Group::bottomAppBar, {{"bottomAppBarElevationDark", "0"}}, true},
    {"bottomAppBarSchemeColorLight", Group::bottomAppBar, {{"bottomAppBarSchemeColorLight", "tertiaryContainer"}}},
    {"bottomAppBarSchemeColorDark", Group::bottomAppBar, {{"bottomAppBarSchemeColorDark", "tertiaryContainer"}}, true},
    {"bottomAppBarHeight", Group::bottomAppBar, {{"bottomAppBarHeight", "60"}}},
    // Search bar and search view
    {"searchBackgroundSchemeColor", Group::search, {{"searchBackgroundSchemeColor", "tertiaryContainer"}}},
    {"searchBackgroundSchemeColorView", Group::search, {{"searchBackgroundSchemeColor", "tertiaryContainer"}}, false, Action::openSearchView},
    {"searchElevation", Group::search, {{"searchElevation", "0"}}},
    {"searchElevationView", Group::search, {{"searchElevation", "0"}}, false, Action::openSearchView},
    {"searchRadius", Group::search, {{"searchRadius", "4"}}},
    {"searchRadiusView", Group::search, {{"searchRadius", "4"}}, false, Action::openSearchView},
    {"searchViewHeaderHeight", Group::search, {{"searchViewHeaderHeight", "72"}}, false, Action::openSearchView},
    {"searchUseGlobalShape", Group::search, {{"searchUseGlobalShape", "true"}}, false, Action::none, {{"defaultRadius", "4"}}},
    // Navigation bar
    {"navigationBarBackgroundSchemeColor", Group::navigationBar, {{"navigationBarBackgroundSchemeColor", "tertiaryContainer"}}},
    {"navigationBarOpacity", Group::navigationBar, {{"navigationBarOpacity", "0.5"}}},
    {"navigationBarElevation", Group::navigationBar, {{"navigationBarElevation", "0"}}},
    {"navigationBarHeight", Group::navigationBar, {{"navigationBarHeight", "100"}}},
    {"navigationBarSelectedIconSchemeColor", Group::navigationBar, {{"navigationBarSelectedIconSchemeColor", "error"}}},
    {"navigationBarSelectedLabelSchemeColor", Group::navigationBar, {{"navigationBarSelectedLabelSchemeColor", "error"}}},
    {"navigationBarUnselectedItemSchemeColor", Group::navigationBar, {{"navigationBarUnselectedItemSchemeColor", "error"}}},
    {"navigationBarMuteUnselectedItem", Group::navigationBar, {{"navigationBarMuteUnselectedItem", "true"}}},
    {"navigationBarIndicatorSchemeColor", Group::navigationBar, {{"navigationBarIndicatorSchemeColor", "tertiary"}}},
    {"navigationBarIndicatorOpacity", Group::navigationBar, {{"navigationBarIndicatorOpacity", "0.3"}}},
    {"navigationBarIndicatorBorderRadius", Group::navigationBar, {{"navigationBarIndicatorBorderRadius", "4"}}},
    {"navigationBarLabelBehavior", Group::navigationBar, {{"navigationBarLabelBehavior", "alwaysHide"}}},
    {"navigationBarLabelOnlySelected", Group::navigationBar, {{"navigationBarLabelBehavior", "onlyShowSelected"}}},
    {"adaptiveRemoveNavigationBarTintLight", Group::navigationBar, {{"adaptiveRemoveNavigationBarTintLight", "all"}}},
    {"adaptiveRemoveNavigationBarTintDark", Group::navigationBar, {{"adaptiveRemoveNavigationBarTintDark", "all"}}, true},
    {"navigationBarSelectedLabelSize", Group::navigationBar, {{"navigationBarSelectedLabelSize", "16"}}},
    {"navigationBarUnselectedLabelSize", Group::navigationBar, {{"navigationBarUnselectedLabelSize", "8"}}},
    {"navigationBarSelectedIconSize", Group::navigationBar, {{"navigationBarSelectedIconSize", "32"}}},
    {"navigationBarUnselectedIconSize", Group::navigationBar, {{"navigationBarUnselectedIconSize", "16"}}},
    // Bottom navigation bar (Material 2)
    {"bottomNavigationBarBackgroundSchemeColor", Group::bottomNavigationBar, {{"bottomNavigationBarBackgroundSchemeColor", "tertiaryContainer"}}},
    {"bottomNavigationBarOpacity", Group::bottomNavigationBar, {{"bottomNavigationBarOpacity", "0.5"}}},
    {"bottomNavigationBarElevation", Group::bottomNavigationBar, {{"bottomNavigationBarElevation", "0"}}},
    {"bottomNavigationBarSelectedItemSchemeColor", Group::bottomNavigationBar, {{"bottomNavigationBarSelectedItemSchemeColor", "error"}}},
    {"bottomNavigationBarUnselectedItemSchemeColor", Group::bottomNavigationBar, {{"bottomNavigationBarUnselectedItemSchemeColor", "error"}}},
    {"bottomNavigationBarMuteUnselectedItem", Group::bottomNavigationBar, {{"bottomNavigationBarMuteUnselectedItem", "false"}}},
    {"bottomNavigationBarShowSelectedLabels", Group::bottomNavigationBar, {{"bottomNavigationBarShowSelectedLabels", "false"}}},
    {"bottomNavigationBarShowUnselectedLabels", Group::bottomNavigationBar, {{"bottomNavigationBarShowUnselectedLabels", "false"}}},
    {"bottomNavigationBarSelectedLabelSize", Group::bottomNavigationBar, {{"bottomNavigationBarSelectedLabelSize", "16"}}},
    {"bottomNavigationBarUnselectedLabelSize", Group::bottomNavigationBar, {{"bottomNavigationBarUnselectedLabelSize", "8"}}},
    {"bottomNavigationBarSelectedIconSize", Group::bottomNavigationBar, {{"bottomNavigationBarSelectedIconSize", "32"}}},
    {"bottomNavigationBarUnselectedIconSize", Group::bottomNavigationBar, {{"bottomNavigationBarUnselectedIconSize", "16"}}},
    // Navigation rail
    {"navigationRailBackgroundSchemeColor", Group::navigationRail, {{"navigationRailBackgroundSchemeColor", "tertiaryContainer"}}},
    {"navigationRailOpacity", Group::navigationRail, {{"navigationRailOpacity", "0.5"}}, false, Action::none, {{"navigationRailBackgroundSchemeColor", "tertiaryContainer"}}},
    {"navigationRailElevation", Group::navigationRail, {{"navigationRailElevation", "6"}}},
    {"navigationRailSelectedIconSchemeColor", Group::navigationRail, {{"navigationRailSelectedIconSchemeColor", "error"}}},
    {"navigationRailSelectedLabelSchemeColor", Group::navigationRail, {{"navigationRailSelectedLabelSchemeColor", "error"}}, false, Action::none, kRailLabels},
    {"navigationRailUnselectedItemSchemeColor", Group::navigationRail, {{"navigationRailUnselectedItemSchemeColor", "error"}}},
    {"navigationRailMuteUnselectedItem", Group::navigationRail, {{"navigationRailMuteUnselectedItem", "true"}}},
    {"navigationRailLabelType", Group::navigationRail, {{"navigationRailLabelType", "all"}}},
    {"navigationRailLabelTypeSelected", Group::navigationRail, {{"navigationRailLabelType", "selected"}}},
    {"navigationRailUseIndicator", Group::navigationRail, {{"navigationRailUseIndicator", "false"}}},
    {"navigationRailIndicatorSchemeColor", Group::navigationRail, {{"navigationRailIndicatorSchemeColor", "tertiary"}}},
    {"navigationRailIndicatorOpacity", Group::navigationRail, {{"navigationRailIndicatorOpacity", "0.3"}}},
    {"navigationRailIndicatorBorderRadius", Group::navigationRail, {{"navigationRailIndicatorBorderRadius", "4"}}},
    {"navigationRailSelectedLabelSize", Group::navigationRail, {{"navigationRailSelectedLabelSize", "16"}}, false, Action::none, kRailLabels},
    {"navigationRailUnselectedLabelSize", Group::navigationRail, {{"navigationRailUnselectedLabelSize", "8"}}, false, Action::none, kRailLabels},
    {"navigationRailSelectedIconSize", Group::navigationRail, {{"navigationRailSelectedIconSize", "32"}}},
    {"navigationRailUnselectedIconSize", Group::navigationRail, {{"navigationRailUnselectedIconSize", "16"}}},
    {"navigationRailGroupAlignment", Group::navigationRail, {{"navigationRailGroupAlignment", "0"}}},
    {"navigationRailMinWidth", Group::navigationRail, {{"navigationRailMinWidth", "100"}}},
    {"navigationRailMinExtendedWidth", Group::navigationRail, {{"navigationRailMinExtendedWidth", "300"}}, false, Action::extendRail},
    // Navigation drawer and drawer
    {"drawerBorderRadius", Group::navigationDrawer, {{"drawerBorderRadius", "4"}}},
    {"drawerElevation", Group::navigationDrawer, {{"drawerElevation", "12"}}},
    {"drawerBackgroundSchemeColor", Group::navigationDrawer, {{"drawerBackgroundSchemeColor", "tertiaryContainer"}}},
    {"drawerWidth", Group::navigationDrawer, {{"drawerWidth", "250"}}},
    {"drawerIndicatorWidth", Group::navigationDrawer, {{"drawerIndicatorWidth", "200"}}},
    {"drawerIndicatorBorderRadius", Group::navigationDrawer, {{"drawerIndicatorBorderRadius", "4"}}},
    {"drawerIndicatorSchemeColor", Group::navigationDrawer, {{"drawerIndicatorSchemeColor", "tertiary"}}},
    {"drawerIndicatorOpacity", Group::navigationDrawer, {{"drawerIndicatorOpacity", "0.3"}}},
    {"drawerSelectedItemSchemeColor", Group::navigationDrawer, {{"drawerSelectedItemSchemeColor", "error"}}},
    {"drawerUnselectedItemSchemeColor", Group::navigationDrawer, {{"drawerUnselectedItemSchemeColor", "error"}}},
    {"drawerBorderRadiusPlainDrawer", Group::drawer, {{"drawerBorderRadius", "4"}}},
    {"drawerBackgroundPlainDrawer", Group::drawer, {{"drawerBackgroundSchemeColor", "tertiaryContainer"}}},
    {"drawerWidthPlainDrawer", Group::drawer, {{"drawerWidth", "250"}}},
    {"drawerElevationPlainDrawer", Group::drawer, {{"drawerElevation", "12"}}},
    // Without component themes the drawer width still follows Material 3 or 2.
    {"drawerWidthWithoutComponentThemes", Group::drawer, {{"useMaterial3", "false"}}, false, Action::none, {{"useSubThemes", "false"}}},
};

// Settings that cannot show in these samples, and why.
const EffectCase kNoEffect[] = {
    // A desktop window has no system status bar under the app bar.
    {"appBarTransparentStatusBar", Group::appBar, {{"appBarTransparentStatusBar", "false"}}},
    // No theme builder reads these: the search view always opens in place, and the Android
    // system navigation bar has no desktop counterpart.
    {"searchIsFullScreen", Group::search, {{"searchIsFullScreen", "true"}}, false, Action::openSearchView},
    {"systemNavBarStyle", Group::navigationBar, {{"systemNavBarStyle", "transparent"}}},
    {"systemNavBarOpacity", Group::navigationBar, {{"systemNavBarOpacity", "0.5"}}},
    {"useSystemNavBarDivider", Group::navigationBar, {{"useSystemNavBarDivider", "true"}}},
    // The scrolled-under elevation shows only while content is scrolled under the bar.
    {"appBarScrolledUnderElevationAtRest", Group::appBar, {{"appBarScrolledUnderElevationLight", "10"}}},
    // With the scroll-under switched off the bar keeps its resting look when content scrolls.
    {"appBarScrolledUnderElevationSwitchedOff", Group::appBar, {{"appBarScrolledUnderElevationLight", "10"}}, false, Action::scrollAppBarContent, {{"adaptiveAppBarScrollUnderOffLight", "all"}}},
    // The extended width shows only on the extended rail.
    {"navigationRailMinExtendedWidthCollapsed", Group::navigationRail, {{"navigationRailMinExtendedWidth", "300"}}},
    // Light keys do not reach the dark theme and dark keys not the light one.
    {"appBarBackgroundSchemeColorLightInDark", Group::appBar, {{"appBarBackgroundSchemeColorLight", "tertiary"}}, true},
    {"tabBarIndicatorDarkInLight", Group::tabBars, {{"tabBarIndicatorDark", "error"}}},
    {"bottomAppBarSchemeColorDarkInLight", Group::bottomAppBar, {{"bottomAppBarSchemeColorDark", "tertiaryContainer"}}},
    {"adaptiveRemoveNavigationBarTintDarkInLight", Group::navigationBar, {{"adaptiveRemoveNavigationBarTintDark", "all"}}},
    // Without component themes, or on the plain path, component settings have no effect.
    {"navigationBarHeightWithoutComponentThemes", Group::navigationBar, {{"navigationBarHeight", "100"}}, false, Action::none, {{"useSubThemes", "false"}}},
    {"tabBarIndicatorWeightPlain", Group::tabBars, {{"tabBarIndicatorWeight", "6"}}, false, Action::none, kPlain},
    {"drawerIndicatorSchemeColorPlain", Group::navigationDrawer, {{"drawerIndicatorSchemeColor", "tertiary"}}, false, Action::none, kPlain},
    {"navigationRailLabelTypePlain", Group::navigationRail, {{"navigationRailLabelType", "all"}}, false, Action::none, kPlain},
};
// clang-format on

class NavigationSettingChanges : public NavigationSettingsEffect
{
};
// Two empty subclasses give two suites from one fixture. Each suite is instantiated with its own
// table and asserts the opposite result, so a case is never checked against both expectations.
class NavigationSettingsWithoutEffect : public NavigationSettingsEffect
{
};

} // namespace

// Passes if any pixel differs between the picture without and with the case's settings; the size
// of the change does not matter.
TEST_P(NavigationSettingChanges, SampleLooksDifferent)
{
    // The two images come back together so both are taken from the same case, with the same group,
    // theme, action and context.
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    EXPECT_GT(pixelDifference(before, after), 0.0);
}

// Requires an exact match, so one stray pixel from hover, focus or an unfinished animation fails
// the case. act pumps events at its end with that in mind.
TEST_P(NavigationSettingsWithoutEffect, SampleLooksTheSame)
{
    const auto [before, after] = paintBeforeAndAfter(GetParam());
    // Comparing with 0.0 using EXPECT_EQ is exact. Any nonzero difference, however small, is a
    // failure.
    EXPECT_EQ(pixelDifference(before, after), 0.0);
}

// Produces test names such as
// Navigation/NavigationSettingChanges.SampleLooksDifferent/appBarStyleLight. gtest rejects the
// suite if two cases in kChanges share a name.
INSTANTIATE_TEST_SUITE_P(Navigation, NavigationSettingChanges, ::testing::ValuesIn(kChanges),
                         [](const auto &info) { return std::string(info.param.name); });
// Uses the same Navigation prefix without clashing, because the suite name differs. Names in
// kNoEffect must be unique only among themselves.
INSTANTIATE_TEST_SUITE_P(Navigation, NavigationSettingsWithoutEffect,
                         ::testing::ValuesIn(kNoEffect),
                         [](const auto &info) { return std::string(info.param.name); });
