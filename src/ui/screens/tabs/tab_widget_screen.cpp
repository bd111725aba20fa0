#include "tab_widget_screen.h"

#include "bottom_navigation_bar_showcase.h"
#include "drawer_showcase.h"
#include "navigation_bar_showcase.h"
#include "navigation_drawer_showcase.h"
#include "navigation_rail_showcase.h"
#include "showcase_card.h"
#include "showcase_heading.h"
#include "showcase_inside_widget.h"
#include "tab_bar_for_app_bar_showcase.h"
#include "tab_bar_for_background_showcase.h"
#include "themed_label.h"

namespace {
constexpr int kRailHeight = 350;
constexpr int kSampleGap = 8;
} // namespace

TabWidgetScreen::TabWidgetScreen(QWidget *parent)
    : ShowcaseScreen(QStringLiteral("TabWidgetRoute"), QStringLiteral("TabWidget"), parent)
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
