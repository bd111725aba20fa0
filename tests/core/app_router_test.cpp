/*
 * Exercises AppRouter's page stack, in which each Page is a root route name plus the names of any
 * child routes shown inside it. navigateToPath resolves a path against the router's route
 * collection, follows redirects and replaces the whole stack. push, pop, popAndPush and replace
 * change the stack one step at a time. Each change emits stackChanged carrying its Transition
 * direction.
 */
#include "core/app_router.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
using Page = AppRouter::Page;

class AppRouterTest : public ::testing::Test
{
protected:
    AppRouter router;
};
} // namespace

TEST_F(AppRouterTest, SlashRedirectsToSplash)
{
    ASSERT_TRUE(router.navigateToPath("/"));
    EXPECT_EQ(router.stack(), QList<Page>({{"SplashRoute", {}}}));
    EXPECT_EQ(router.currentPath(), "/splashScreen");
}

TEST_F(AppRouterTest, EveryRootAndChildPathOpensItsPage)
{
    const auto root = router.collection();
    for (const RouteEntry &entry : root->entries()) {
        if (entry.isRedirect())
            continue;
        ASSERT_TRUE(router.navigateToPath(entry.path)) << entry.path.toStdString();
        EXPECT_EQ(router.stack().last().name, entry.name);
        EXPECT_EQ(router.currentPath(), entry.path);
        if (!entry.children)
            continue;
        for (const RouteEntry &child : entry.children->entries()) {
            // A child with an empty path is the default one and answers to its parent's own path.
            const QString path = child.path.isEmpty() ? entry.path : entry.path + '/' + child.path;
            ASSERT_TRUE(router.navigateToPath(path)) << path.toStdString();
            // Navigating replaces the whole stack with the parent frame holding only this child.
            EXPECT_EQ(router.stack(), QList<Page>({{entry.name, {child.name}}}));
            EXPECT_EQ(router.currentName(), child.name);
            EXPECT_EQ(router.currentPath(), path);
        }
    }
}

TEST_F(AppRouterTest, UnknownPathsAreRefusedAndKeepTheStack)
{
    router.navigateToPath("/login");
    // The cases are an unknown root, an unknown child, a path below a page without children, and a
    // path lacking the leading slash.
    for (const char *path :
         {"/nope", "/dashboard/nope", "/login/extra", "/two-step-route/x", "dashboard"}) {
        QString error;
        EXPECT_FALSE(router.navigateToPath(path, &error)) << path;
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
    EXPECT_EQ(router.currentPath(), "/login");
}

TEST_F(AppRouterTest, PushingLoginFromDashboardPageAndBackReturnsToIt)
{
    router.navigateToPath("/dashboard/charts-route");
    router.push(LoginRoute());
    EXPECT_EQ(router.currentPath(), "/login");
    EXPECT_TRUE(router.back());
    EXPECT_EQ(router.currentPath(), "/dashboard/charts-route");
    EXPECT_FALSE(router.back()); // a single page with a single child cannot be popped
}

TEST_F(AppRouterTest, DashboardChildPushedFromOutsideCreatesTheFrame)
{
    router.navigateToPath("/login");
    // A child route pushed over a non-dashboard page gets a new DashboardRoute frame. The next
    // child push joins that same frame, and each pop removes one child before the frame itself.
    router.push(ChartsRoute());
    EXPECT_EQ(router.stack(),
              QList<Page>({{"LoginRoute", {}}, {"DashboardRoute", {"ChartsRoute"}}}));
    router.push(ChatRoute());
    EXPECT_EQ(router.stack().last().children, QStringList({"ChartsRoute", "ChatRoute"}));
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.currentName(), "ChartsRoute");
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.currentName(), "LoginRoute");
}

TEST_F(AppRouterTest, PopAndPushSwapsTheTopPage)
{
    router.navigateToPath("/dashboard");
    // After "/dashboard" the frame holds its default CryptoDashboardRoute, so the push makes two
    // children and popAndPush replaces only the top one.
    router.push(ChartsRoute());
    router.popAndPush(EmailRoute());
    EXPECT_EQ(router.stack(),
              QList<Page>({{"DashboardRoute", {"CryptoDashboardRoute", "EmailRoute"}}}));
    // A single content page is replaced inside the frame that stays.
    router.navigateToPath("/dashboard");
    router.popAndPush(ChartsRoute());
    EXPECT_EQ(router.stack(), QList<Page>({{"DashboardRoute", {"ChartsRoute"}}}));
    // A root page leaves the frame.
    router.popAndPush(LandingRoute());
    EXPECT_EQ(router.stack(), QList<Page>({{"LandingRoute", {}}}));
}

TEST_F(AppRouterTest, ReplaceCannotBeReturnedTo)
{
    router.navigateToPath("/");
    router.replace(DashboardRoute());
    // Replacing with the frame fills in its default child, and since the splash page is gone there
    // is nothing to pop.
    EXPECT_EQ(router.stack(), QList<Page>({{"DashboardRoute", {"CryptoDashboardRoute"}}}));
    EXPECT_EQ(router.currentPath(), "/dashboard");
    EXPECT_FALSE(router.canPop());
}

TEST_F(AppRouterTest, OperationsNotifyWithTheirDirection)
{
    QSignalSpy spy(&router, &AppRouter::stackChanged);
    router.navigateToPath("/dashboard");
    router.push(LoginRoute());
    router.pop();
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy.at(0).at(0).value<AppRouter::Transition>(), AppRouter::Transition::None);
    EXPECT_EQ(spy.at(1).at(0).value<AppRouter::Transition>(), AppRouter::Transition::Forward);
    EXPECT_EQ(spy.at(2).at(0).value<AppRouter::Transition>(), AppRouter::Transition::Backward);
    // A pop that fails emits nothing, so the count stays at three.
    EXPECT_FALSE(router.pop());
    EXPECT_EQ(spy.size(), 3);
}

TEST_F(AppRouterTest, UnknownRouteValuesAreRejected)
{
    // An unregistered route name throws rather than adding a page.
    EXPECT_THROW(router.push(PageRouteInfo {"NoSuchRoute"}), std::invalid_argument);
    EXPECT_TRUE(router.stack().isEmpty());
}
