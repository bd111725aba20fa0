// The splash page: it hands over to the dashboard after two seconds, for good, and only while it
// is the page on top; a splash that is gone or covered replaces nothing.

#include "core/app_router.h"
#include "core/app_routes.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/splash/splash_screen.h"

#include <QPointer>
#include <QTest>

namespace {

class SplashScreenTest : public ScreenTest
{
protected:
    // This is 250 ms past the splash delay, so a handover due at kDelayMs would already have
    // happened.
    static constexpr int kPastDelay = SplashScreen::kDelayMs + 250;

    SplashScreen *openSplash()
    {
        // The tests start from the root path. The first test expects this to end on
        // "/splashScreen".
        router().navigateToPath(QStringLiteral("/"));
        return open<SplashScreen>({1440, 900});
    }

    QStringList rootNames() const
    {
        QStringList names;
        // The route names on the router's stack, in stack order: the first test page first, then
        // any page pushed over it.
        for (const AppRouter::Page &page : router().stack())
            names << page.name;
        return names;
    }
};

} // namespace

TEST_F(SplashScreenTest, HandsOverToTheDashboardAfterTwoSecondsForGood)
{
    SplashScreen *splash = openSplash();
    EXPECT_EQ(router().currentPath(), "/splashScreen");
    // The first wait stops 400 ms short of the delay. The later 650 ms wait ends 250 ms past it.
    QTest::qWait(SplashScreen::kDelayMs - 400);
    EXPECT_EQ(router().currentName(), SplashRoute().pageName) << "nothing happens before 2 s";
    EXPECT_TRUE(splash->isWaiting());
    QTest::qWait(650);
    EXPECT_EQ(router().currentPath(), "/dashboard");
    EXPECT_EQ(router().currentName(), CryptoDashboardRoute().pageName);
    // The dashboard replaced the splash instead of being pushed over it, so there is nothing to
    // pop back to.
    EXPECT_FALSE(router().canPop()) << "the splash cannot be returned to";
}

TEST_F(SplashScreenTest, APageOpenedOverTheSplashIsNeverReplaced)
{
    openSplash();
    // The login page now covers the splash when the delay runs out, so both pages must still be on
    // the stack afterwards.
    router().push(LoginRoute());
    QTest::qWait(kPastDelay);
    EXPECT_EQ(rootNames(), QStringList({SplashRoute().pageName, LoginRoute().pageName}));
}

TEST_F(SplashScreenTest, ASplashThatIsGoneReplacesNothing)
{
    QPointer<SplashScreen> splash = openSplash();
    router().navigateToPath(QStringLiteral("/login"));
    // Deleting the splash must cancel its pending handover. The stack stays as the navigation left
    // it, with login alone.
    delete splash.data();
    QTest::qWait(kPastDelay);
    EXPECT_EQ(rootNames(), QStringList({LoginRoute().pageName}));
}

TEST_F(SplashScreenTest, ComingBackToTheSplashStartsAFreshDelay)
{
    SplashScreen *splash = openSplash();
    router().push(LoginRoute());
    // The hidden splash is not the page on top, so the delay passes without any handover.
    splash->hide();
    QTest::qWait(kPastDelay);
    ASSERT_EQ(router().currentName(), LoginRoute().pageName);

    router().pop();
    // Showing the splash again restarts its wait. After another full delay it hands over to the
    // dashboard.
    splash->show();
    EXPECT_TRUE(splash->isWaiting());
    QTest::qWait(kPastDelay);
    EXPECT_EQ(router().currentPath(), "/dashboard");
}
