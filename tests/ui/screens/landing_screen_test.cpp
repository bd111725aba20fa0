// The landing page: its bar by window width (links from 1024 on, the menu below), the smooth
// scroll to a section, the theme toggle through the theme controller, the way back and the
// patterns behind the hero and the call to action.

#include "core/app_router.h"
#include "core/app_routes.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/landing/landing_app_bar.h"
#include "ui/screens/landing/landing_hero.h"
#include "ui/screens/landing/landing_screen.h"
#include "ui/screens/landing/landing_section.h"
#include "ui/style/app_assets.h"
#include "ui/widgets/navigation/drawer.h"
#include "ui/widgets/single_page/progress_ring.h"
#include "ui/widgets/single_page/section_scroll_area.h"

#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {
// Adds nothing to ScreenTest and only groups the landing tests.
class LandingPage : public ScreenTest
{
};
} // namespace

TEST_F(LandingPage, TheBarShowsItsLinksFrom1024)
{
    // Each width opens a fresh screen. 1023 and 1024 bracket the threshold.
    for (const auto &[width, wide] : {std::pair {1023, false}, std::pair {1024, true},
                                      std::pair {390, false}, std::pair {1440, true}}) {
        auto *screen = open<LandingScreen>({width, 900});
        LandingAppBar *bar = screen->appBar();
        EXPECT_EQ(bar->isWide(), wide) << width;
        EXPECT_EQ(bar->menuButton()->isVisible(), !wide) << width;
        EXPECT_EQ(bar->themeToggle()->isVisible(), wide) << width;
        QStringList shown;
        for (QPushButton *link : bar->links())
            if (link->isVisible())
                shown << link->text();
        // Below the threshold no link is visible at all, not even a subset.
        EXPECT_EQ(shown, wide ? LandingScreen::anchors() : QStringList()) << width;
    }
}

TEST_F(LandingPage, TheMenuOpensTheDrawerBelow1024)
{
    auto *screen = open<LandingScreen>({1023, 900});
    screen->appBar()->menuButton()->click();
    EXPECT_TRUE(screen->drawer()->isOpen());
    // The scroll position is taken before every push button in the drawer is clicked. After 300 ms
    // it must not have moved.
    const int before = screen->sections()->verticalScrollBar()->value();
    for (QPushButton *entry : screen->drawer()->findChildren<QPushButton *>())
        entry->click();
    settle(300);
    EXPECT_EQ(screen->sections()->verticalScrollBar()->value(), before)
        << "the drawer's entries do nothing";
}

TEST_F(LandingPage, ALinkScrollsSmoothlyToItsSectionInOneSecond)
{
    auto *screen = open<LandingScreen>({1440, 900});
    SectionScrollArea *sections = screen->sections();
    // The Blog section must lie below the top, or the halfway check would prove nothing.
    const int target = sections->targetFor(QStringLiteral("Blog"));
    ASSERT_GT(target, 0);
    // The link at index 3 is expected to scroll to the Blog target.
    screen->appBar()->links().at(3)->click();
    EXPECT_TRUE(sections->isScrolling());
    settle(SectionScrollArea::kScrollMs / 2);
    const int midway = sections->verticalScrollBar()->value();
    // Because the ease is symmetric, half the time gives about half the distance. The tolerance is
    // target/20, which is 5% of the way.
    EXPECT_NEAR(midway, target / 2, target / 20) << "half way after half the time";
    // At kScrollMs − 100 the scroll is still running. 150 ms later, 50 ms past kScrollMs, it has
    // stopped exactly on the target.
    settle(SectionScrollArea::kScrollMs / 2 - 100);
    EXPECT_TRUE(sections->isScrolling());
    settle(150);
    EXPECT_FALSE(sections->isScrolling());
    EXPECT_EQ(sections->verticalScrollBar()->value(), target);
}

TEST(SectionScrolling, EasesInAndOut)
{
    const QEasingCurve curve = SectionScrollArea::easeInOut();
    // The value is 0.5 at the midpoint, under 0.05 after 10% of the time and over 0.95 after 90%.
    EXPECT_NEAR(curve.valueForProgress(0.5), 0.5, 0.01);
    EXPECT_LT(curve.valueForProgress(0.1), 0.05) << "slow start";
    EXPECT_GT(curve.valueForProgress(0.9), 0.95) << "slow end";
}

TEST(ProgressRingText, TruncatesThePercentage)
{
    // Truncates rather than rounds: 0.929 gives 92 (not 93) and 0.9999 gives 99 (not 100). Only
    // 1.0 reaches 100%.
    const std::pair<qreal, const char *> cases[]
        = {{0.92, "92%"},  {0.80, "80%"},   {0.99, "99%"}, {0.89, "89%"}, {0.93, "93%"},
           {0.929, "92%"}, {0.9999, "99%"}, {1.0, "100%"}, {0.0, "0%"}};
    for (const auto &[fraction, text] : cases)
        EXPECT_EQ(ProgressRing::percentText(fraction), QString::fromLatin1(text)) << fraction;
}

TEST_F(LandingPage, BackLeadsToTheDashboardAndBackAgain)
{
    // Starting at /landing puts it in the router's history, so the pop after Back returns to it.
    router().navigateToPath(QStringLiteral("/landing"));
    auto *screen = open<LandingScreen>({1440, 900});
    screen->appBar()->backButton()->click();
    EXPECT_EQ(router().currentPath(), "/dashboard");
    ASSERT_TRUE(router().pop());
    EXPECT_EQ(router().currentName(), LandingRoute().pageName);
}

TEST_F(LandingPage, HeroAndCallToActionLieOnTheirPatterns)
{
    auto *screen = open<LandingScreen>({1440, 900});
    const std::pair<const char *, const char *> cases[] = {
        {"LandingHero", "patterns/user-bg"},
        {"LandingCallToAction", "patterns/pattern"},
    };
    for (const auto &[className, pattern] : cases) {
        // Matches the section by its exact class name from metaObject. If several match, the last
        // one found is kept.
        const LandingSection *found = nullptr;
        for (const LandingSection *section : screen->findChildren<LandingSection *>())
            if (QLatin1String(section->metaObject()->className()) == QLatin1String(className))
                found = section;
        ASSERT_NE(found, nullptr) << className;
        EXPECT_EQ(found->pattern(), QLatin1String(pattern)) << className;
        // The pattern must name an asset that exists.
        EXPECT_TRUE(AppAssets::exists(found->pattern())) << className;
    }
}

TEST_F(LandingPage, TheHeroShowsTheRenderedDashboardOfTheThemesMode)
{
    auto *screen = open<LandingScreen>({1440, 900});
    auto *hero = screen->findChild<LandingHero *>();
    ASSERT_NE(hero, nullptr);
    // install switches the theme, and the run from light to dark and back checks the switch in
    // both directions.
    for (const bool dark : {false, true, false}) {
        install(dark);
        EXPECT_EQ(hero->screenshotName(), LandingHero::screenshotFor(dark)) << dark;
        EXPECT_TRUE(AppAssets::path(hero->screenshotName()).endsWith(QLatin1String(".png")))
            << "rendered by tools/landing/make_screenshots.sh: " << dark;
    }
    // The two modes must show different pictures.
    EXPECT_NE(LandingHero::screenshotFor(false), LandingHero::screenshotFor(true));
}

TEST_F(LandingPage, EverySectionFitsANarrowWindow)
{
    for (const int width : {390, 799, 1440}) {
        auto *screen = open<LandingScreen>({width, 900});
        SectionScrollArea *sections = screen->sections();
        QWidget *page = sections->widget();
        // The room is the viewport's width, which leaves out any vertical scroll bar.
        const int room = sections->viewport()->width();
        EXPECT_LE(page->width(), room) << width;
        for (QWidget *child : page->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(page))
                continue;
            // The child's rectangle in page coordinates must lie within 0 to room−1.
            const QRect onPage(child->mapTo(page, QPoint(0, 0)), child->size());
            EXPECT_GE(onPage.left(), 0) << child->metaObject()->className() << " at " << width;
            EXPECT_LE(onPage.right(), room - 1)
                << child->metaObject()->className() << " " << child->objectName().toStdString()
                << " ends at " << onPage.right() + 1 << " of " << room << " at " << width;
            // A push button at least as wide as its size hint shows its whole label.
            if (auto *button = qobject_cast<QPushButton *>(child))
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << "whole text of " << button->text().toStdString() << " at " << width;
        }
    }
}
