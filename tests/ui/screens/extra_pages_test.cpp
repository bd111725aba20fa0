// The error and extra pages: the coming-soon countdown (absolute time, truncated, stopping at
// zero), the error pages' layout switch at a window width of 1100, the way back, the pricing
// switch, the FAQ's independent answers, the screen each page route opens and the pictures the
// stand-alone pages show.

#include "core/app_router.h"
#include "core/app_routes.h"
#include "core/codegen_loader.h"
#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/coming_soon/coming_soon_screen.h"
#include "ui/screens/coming_soon/countdown_card.h"
#include "ui/screens/error_404/error_404_screen.h"
#include "ui/screens/error_500/error_500_screen.h"
#include "ui/screens/faq/faq_screen.h"
#include "ui/screens/faq/faq_widget.h"
#include "ui/screens/maintenance/maintenance_screen.h"
#include "ui/screens/pricing/plan_card.h"
#include "ui/screens/pricing/pricing_screen.h"
#include "ui/screens/pricing/pricing_widget.h"
#include "ui/screens/screen_factory.h"
#include "ui/style/app_assets.h"
#include "ui/widgets/extra/back_to_dashboard_button.h"
#include "ui/widgets/extra/centred_page.h"
#include "ui/widgets/extra/error_page_content.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/surfaces/expansion_panel_list.h"
#include "ui/widgets/surfaces/expansion_tile.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Texts of the catalogue in `language`, as the running application would show them.
inline void useCatalogue(const QString &language)
{
    // A locale with only the language set.
    const LocaleCode locale {language, {}, {}};
    // Falls back to an empty map when loading the catalogue yields nothing.
    Localization::instance().setTranslations(
        locale,
        CodegenLoader::load(QStringLiteral("assets/translations"), locale).value_or(QVariantMap()));
}

// The English catalogue is loaded before each test, so that texts such as "Back to Dashboard"
// match.
class ExtraPages : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        useCatalogue(QStringLiteral("en"));
    }

    // Names of the router's stack pages, in the stack's order.
    QStringList rootNames() const
    {
        QStringList names;
        for (const AppRouter::Page &page : router().stack())
            names << page.name;
        return names;
    }
};

// A clock the test moves by hand.
struct ManualClock
{
    // The 250 ms past the second matter because the launch moment inherits them. For example, 1 ms
    // later 431981.999 s remain, which is cut to 431981, so 42 becomes 41.
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 250));
    // The returned function reads now on every call, so changes the test makes to now are seen at
    // the next tick.
    ComingSoonScreen::Clock clock()
    {
        return [this] {
            return now;
        };
    }
};

} // namespace

TEST(Countdown, SplitsTheRemainingSecondsIntoTheFourNumbers)
{
    struct Case
    {
        qint64 seconds;
        CountdownParts parts;
        QStringList texts;
    };
    // For example, 431982 = 4×86400 + 86382, then 86382 = 23×3600 + 3582, then 3582 = 59×60 + 42.
    // Negative input gives zeros, days may take three digits, and the other parts are padded to
    // two.
    const Case cases[] = {
        {431982, {4, 23, 59, 42}, {"04", "23", "59", "42"}},
        {0, {0, 0, 0, 0}, {"00", "00", "00", "00"}},
        {-5, {0, 0, 0, 0}, {"00", "00", "00", "00"}},
        {86400, {1, 0, 0, 0}, {"01", "00", "00", "00"}},
        {86399, {0, 23, 59, 59}, {"00", "23", "59", "59"}},
        {123 * 86400 + 3661, {123, 1, 1, 1}, {"123", "01", "01", "01"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        const CountdownParts parts = CountdownParts::fromSeconds(c.seconds);
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(
            QStringList({CountdownParts::text(parts.days), CountdownParts::text(parts.hours),
                         CountdownParts::text(parts.minutes), CountdownParts::text(parts.seconds)}),
            c.texts);
    }
}

// A new screen sets its launch moment 431982 s after the clock's time at construction.
TEST_F(ExtraPages, AFreshCountdownShowsTheWholeDelayAndCountsFromTheClock)
{
    ManualClock clock;
    auto *screen = new ComingSoonScreen(clock.clock());
    host(screen, {1440, 900});
    EXPECT_EQ(screen->launchMoment(), clock.now.addSecs(431982));
    EXPECT_EQ(screen->shownNumbers(), QStringList({"04", "23", "59", "42"}));
    EXPECT_TRUE(screen->isCounting());

    // Partial seconds are cut off, and each tick reads the clock afresh (a late tick skips).
    clock.now = clock.now.addMSecs(1);
    screen->tick();
    EXPECT_EQ(screen->shownNumbers(), QStringList({"04", "23", "59", "41"}));
    // Three minutes later 431801 s remain: 4 days, with 86201 left, gives 23 hours, with 3401
    // left, gives 56 minutes and 41 seconds.
    clock.now = clock.now.addSecs(3 * 60);
    screen->tick();
    EXPECT_EQ(screen->shownNumbers(), QStringList({"04", "23", "56", "41"}));
    EXPECT_TRUE(screen->isCounting());
}

TEST_F(ExtraPages, TheCountdownStopsAtZeroForGood)
{
    ManualClock clock;
    auto *screen = new ComingSoonScreen(clock.clock());
    host(screen, {1440, 900});
    const QDateTime launch = screen->launchMoment();

    // At 999 ms before launch, truncation already shows zeros, but the launch moment has not been
    // reached, so counting goes on.
    clock.now = launch.addMSecs(-999);
    screen->tick();
    EXPECT_EQ(screen->shownNumbers(), QStringList({"00", "00", "00", "00"}));
    EXPECT_TRUE(screen->isCounting()) << "the moment is not reached yet";

    clock.now = launch.addDays(3); // the system clock set forward past the launch
    screen->tick();
    EXPECT_EQ(screen->shownNumbers(), QStringList({"00", "00", "00", "00"}));
    EXPECT_FALSE(screen->isCounting());

    clock.now = launch.addDays(-1); // and back again: the countdown stays finished
    // Waits longer than one tick so that the timer would have fired if it were still running.
    QTest::qWait(ComingSoonScreen::kTickMs + 200);
    EXPECT_EQ(screen->shownNumbers(), QStringList({"00", "00", "00", "00"}));
}

TEST_F(ExtraPages, TheCountdownTicksOnItsOwnOnceASecond)
{
    // The clock is the test's, so a changed number can only come from the page's own timer reading
    // it; waiting for the change (not for a fixed time) keeps a busy machine from failing the test.
    ManualClock clock;
    auto *screen = new ComingSoonScreen(clock.clock());
    host(screen, {1440, 900});
    // The ticking timer is a direct child of the screen; it must repeat every 1000 ms.
    auto *timer = screen->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->isSingleShot());
    // Each pass moves the clock one second and waits up to 20 ticks for the last number to show
    // it.
    for (const QString expected : {QStringLiteral("41"), QStringLiteral("40")}) {
        clock.now = clock.now.addSecs(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen->shownNumbers().last() == expected; },
                                    20 * ComingSoonScreen::kTickMs))
            << "no tick showed " << expected.toStdString();
    }
    EXPECT_EQ(screen->shownNumbers(), QStringList({"04", "23", "59", "40"}));
}

TEST_F(ExtraPages, ErrorPagesStandSideBySideFrom1100)
{
    struct Case
    {
        int width;
        bool sideBySide;
    };
    // Factories give each case a freshly built page.
    const std::function<QWidget *()> pages[] = {[] { return new Error404Screen; },
                                                [] {
                                                    return new Error500Screen;
                                                }};
    for (const Case c :
         {Case {599, false}, Case {1099, false}, Case {1100, true}, Case {1440, true}}) {
        for (const auto &make : pages) {
            QWidget *page = make();
            host(page, {c.width, 900});
            auto *content = page->findChild<ErrorPageContent *>();
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->isSideBySide(), c.sideBySide)
                << page->objectName().toStdString() << " at " << c.width;
        }
    }
}

// The same page switches both ways as the window crosses 1100.
TEST_F(ExtraPages, AnErrorPageFollowsTheWindowAcrossTheBreakpoint)
{
    auto *page = open<Error404Screen>({1099, 900});
    EXPECT_FALSE(page->content()->isSideBySide());
    resizeWindow({1100, 900});
    EXPECT_TRUE(page->content()->isSideBySide());
    resizeWindow({1099, 900});
    EXPECT_FALSE(page->content()->isSideBySide());
}

TEST_F(ExtraPages, BackToDashboardReturnsToThePageBelow)
{
    const std::pair<PageRouteInfo, std::function<QWidget *()>> pages[] = {
        {Error404Route(),
         [] {
             return new Error404Screen;
         }},
        {Error500Route(),
         [] {
             return new Error500Screen;
         }},
        {MaintenanceRoute(),
         [] {
             return new MaintenanceScreen;
         }},
        {ComingSoonRoute(),
         [] {
             return new ComingSoonScreen;
         }},
    };
    for (const auto &[route, make] : pages) {
        SCOPED_TRACE(route.pageName.toStdString());
        // Each pass starts from the charts page, and the route is pushed above it before the page
        // is hosted.
        router().navigateToPath(QStringLiteral("/dashboard/charts-route"));
        router().push(route);
        QWidget *page = make();
        host(page, {1440, 900});
        auto *button = page->findChild<BackToDashboardButton *>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Back to Dashboard");
        button->click();
        EXPECT_EQ(rootNames(), QStringList({DashboardRoute().pageName}));
        // After the click the stack holds only the dashboard page, and the current name is the
        // charts page the route was pushed from.
        EXPECT_EQ(router().currentName(), ChartsRoute().pageName);
    }
}

// Three plans. The switch, clicked at its centre, moves between monthly and yearly prices; the
// free plan shows "Free" in both, and a second click restores the monthly prices.
TEST_F(ExtraPages, YearlyPricingShowsTheYearlyPriceAndFreeStaysFree)
{
    auto *screen = open<PricingScreen>({1440, 900});
    PricingWidget *pricing = screen->pricing();
    const QList<PlanCard *> &cards = pricing->cards();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[1]->shownPrice(), QStringList({"$", "4.99", "/mo"}));
    EXPECT_EQ(cards[0]->shownPrice(), QStringList({"Free"}));

    click(pricing->billingSwitch(), pricing->billingSwitch()->rect().center());
    EXPECT_TRUE(pricing->isYearly());
    EXPECT_EQ(cards[0]->shownPrice(), QStringList({"Free"}));
    EXPECT_EQ(cards[1]->shownPrice(), QStringList({"$", "49.99", "/yr"}));
    EXPECT_EQ(cards[2]->shownPrice(), QStringList({"$", "99.99", "/yr"}));

    click(pricing->billingSwitch(), pricing->billingSwitch()->rect().center());
    EXPECT_EQ(cards[2]->shownPrice(), QStringList({"$", "9.99", "/mo"}));
}

TEST_F(ExtraPages, FaqAnswersOpenAndCloseIndependently)
{
    auto *screen = open<FaqScreen>({1440, 900});
    FaqWidget *faq = screen->faq();
    const QList<ExpansionTile *> panels = faq->panels()->panels();
    ASSERT_EQ(panels.size(), 4);
    // Reads the expanded flags from the FAQ's items rather than from the panels.
    auto expanded = [&] {
        QList<bool> flags;
        for (const FaqItem &item : faq->items())
            flags << item.expanded;
        return flags;
    };
    // Only the first answer starts open; toggling a panel changes only its own flag.
    EXPECT_EQ(expanded(), QList<bool>({true, false, false, false}));
    panels[2]->toggle();
    EXPECT_EQ(expanded(), QList<bool>({true, false, true, false}));
    panels[0]->toggle();
    EXPECT_EQ(expanded(), QList<bool>({false, false, true, false}));
    // Each panel's own state matches its item's flag.
    for (int i = 0; i < panels.size(); ++i)
        EXPECT_EQ(panels[i]->isExpanded(), expanded()[i]);
}

TEST_F(ExtraPages, PricingAndFaqTellTheirHeaderTheScreenType)
{
    // Widths on each side of the 600 and 1000 limits.
    for (const auto &[width, type] :
         {std::pair {599, ScreenType::mobile}, std::pair {600, ScreenType::tablet},
          std::pair {1000, ScreenType::desktop}}) {
        auto *pricing = open<PricingScreen>({width, 900});
        EXPECT_EQ(pricing->screenType(), type) << width;
        auto *faq = open<FaqScreen>({width, 900});
        EXPECT_EQ(faq->screenType(), type) << width;
    }
}

TEST_F(ExtraPages, EveryPageRouteOpensItsScreen)
{
    const std::pair<PageRouteInfo, const char *> cases[] = {
        {SplashRoute(), "SplashScreen"},
        {LoginRoute(), "LoginScreen"},
        {RegisterRoute(), "RegisterScreen"},
        {ForgetPasswordRoute(), "ForgetPasswordScreen"},
        {TwoStepRoute(), "TwoStepScreen"},
        {Error404Route(), "Error404Screen"},
        {Error500Route(), "Error500Screen"},
        {MaintenanceRoute(), "MaintenanceScreen"},
        {ComingSoonRoute(), "ComingSoonScreen"},
        {PricingRoute(), "PricingScreen"},
        {FaqRoute(), "FaqScreen"},
        {LandingRoute(), "LandingScreen"},
        {PortfolioRoute(), "PortfolioScreen"},
    };
    for (const auto &[route, className] : cases) {
        // createScreen builds the screen for a page name; it is not hosted, so the unique_ptr owns
        // it.
        std::unique_ptr<QWidget> screen(createScreen(route.pageName));
        ASSERT_NE(screen, nullptr);
        EXPECT_STREQ(screen->metaObject()->className(), className);
        EXPECT_EQ(screen->objectName(), route.pageName);
    }
}

// Each stand-alone page shows at least one picture, and every picture names an asset that exists.
TEST_F(ExtraPages, StandAlonePagesShowPicturesOfTheAssetSet)
{
    const PageRouteInfo routes[]
        = {LoginRoute(),    RegisterRoute(), ForgetPasswordRoute(), TwoStepRoute(),
           Error404Route(), Error500Route(), MaintenanceRoute()};
    for (const PageRouteInfo &route : routes) {
        std::unique_ptr<QWidget> screen(createScreen(route.pageName));
        ASSERT_NE(screen, nullptr);
        const QList<AssetPicture *> pictures = screen->findChildren<AssetPicture *>();
        EXPECT_FALSE(pictures.isEmpty()) << route.pageName.toStdString();
        for (const AssetPicture *picture : pictures)
            EXPECT_TRUE(AppAssets::exists(picture->name()))
                << route.pageName.toStdString() << ": " << picture->name().toStdString();
    }
}

TEST_F(ExtraPages, TheCountdownCardsGoTwoByTwoWhereTheRowDoesNotFit)
{
    // At 390 the cards go two by two, while at 1440 they stay in one row.
    for (const auto &[width, twoRows] : {std::pair {390, true}, std::pair {1440, false}}) {
        auto *screen = open<ComingSoonScreen>({width, 900});
        EXPECT_EQ(screen->cardsInTwoRows(), twoRows) << width;
        auto *cards = screen->findChild<CountdownCard *>()->parentWidget();
        // The cards' container must fit within the width less the page padding on both sides.
        EXPECT_LE(cards->minimumSizeHint().width(), width - 2 * CentredPage::kPadding) << width;
        for (QPushButton *button : screen->findChildren<QPushButton *>())
            EXPECT_LE(button->mapTo(screen, QPoint(button->width(), 0)).x(), width)
                << width << " " << button->text().toStdString();
    }
}
