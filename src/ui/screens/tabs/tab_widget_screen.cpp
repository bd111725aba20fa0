/*
 * Builds one card that stacks the navigation samples from top to bottom. First come the two tab
 * bar samples, then a heading, then the bottom navigation bar, navigation bar, navigation rail,
 * navigation drawer and drawer. Neighbouring samples are separated by an 8-pixel gap. The heading
 * gets wider gaps: 24 above it and 16 below it.
 */
#include "ui/screens/tabs/tab_widget_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_heading.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/bottom_navigation_bar_showcase.h"
#include "ui/widgets/navigation/drawer_showcase.h"
#include "ui/widgets/navigation/navigation_bar_showcase.h"
#include "ui/widgets/navigation/navigation_drawer_showcase.h"
#include "ui/widgets/navigation/navigation_rail_showcase.h"
#include "ui/widgets/navigation/tab_bar_for_app_bar_showcase.h"
#include "ui/widgets/navigation/tab_bar_for_background_showcase.h"

namespace {
// The rail is the only sample given a height here, passed to its constructor.
constexpr int kRailHeight = 350;
// This single gap is used between every pair of neighbouring samples so the spacing stays even.
constexpr int kSampleGap = 8;
} // namespace

TabWidgetScreen::TabWidgetScreen(QWidget *parent)
    : ShowcaseScreen(TabWidgetRoute().pageName, QStringLiteral("TabWidget"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("TabWidget")));
    card->addWidget(new TabBarForAppBarShowcase);
    card->addSpacing(kSampleGap);
    card->addWidget(new TabBarForBackgroundShowcase);
    card->addSpacing(24);
    card->addWidget(showcaseHeading(QStringLiteral("Navigation Components")));
    card->addSpacing(16);
    card->addWidget(new BottomNavigationBarShowcase);
    card->addSpacing(kSampleGap);
    card->addWidget(new NavigationBarShowcase);
    card->addSpacing(kSampleGap);
    card->addWidget(new NavigationRailShowcase(kRailHeight));
    card->addSpacing(kSampleGap);
    card->addWidget(new NavigationDrawerShowcase);
    card->addSpacing(kSampleGap);
    card->addWidget(new DrawerShowcase);
}
