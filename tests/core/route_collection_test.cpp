/*
 * Checks how RouteCollection::build turns route configs into an entry tree. The tests cover
 * kebab-case path derivation from page names, the app's real table with its leading redirect and
 * dashboard children, and the error messages for malformed tables. They also cover an initial
 * route with no path. errorOf returns the RouteConfigError message, or an empty string when the
 * table builds.
 */
#include "core/app_routes.h"
#include "core/route_collection.h"

#include <gtest/gtest.h>

namespace {
QString errorOf(const QList<RouteConfig> &routes)
{
    try {
        RouteCollection::build(routes);
    } catch (const RouteConfigError &error) {
        return error.message();
    }
    return {};
}
} // namespace

TEST(RouteCollection, KebabCaseOfPageNames)
{
    const std::pair<const char *, const char *> cases[] = {
        {"ForgetPasswordRoute", "forget-password-route"},
        {"ProjectGridViewRoute", "project-grid-view-route"},
        {"TwoStepRoute", "two-step-route"},
        {"CalanderRoute", "calander-route"},
        {"Error404Route", "error404-route"},
        {"A", "a"},
    };
    // Digits stay in the word before them, and a one-letter name becomes a one-letter path.
    for (const auto &[name, kebab] : cases)
        EXPECT_EQ(toKebabCase(QString::fromLatin1(name)), QString::fromLatin1(kebab)) << name;
}

TEST(RouteCollection, AppTreeStartsWithRedirectToSplash)
{
    const auto root = RouteCollection::build(appRouteTable());
    // One redirect plus the twelve routes checked in the next test.
    ASSERT_EQ(root->entries().size(), 13);
    const RouteEntry &redirect = root->entries().first();
    EXPECT_TRUE(redirect.isRedirect());
    EXPECT_EQ(redirect.path, "/");
    EXPECT_EQ(redirect.redirectTo, "/splashScreen");
    EXPECT_EQ(root->entries().at(1).name, "SplashRoute");
    EXPECT_EQ(root->entries().last().name, "DashboardRoute");
}

TEST(RouteCollection, RootPathsAreDeclaredOrDerived)
{
    const auto root = RouteCollection::build(appRouteTable());
    // Some paths are declared in the table, such as "/splashScreen" and "/error_404". The rest are
    // "/" plus the kebab-case name, so TwoStepRoute gives "/two-step-route".
    const std::pair<const char *, const char *> cases[] = {
        {"SplashRoute", "/splashScreen"},
        {"LandingRoute", "/landing"},
        {"PortfolioRoute", "/portfolio"},
        {"LoginRoute", "/login"},
        {"RegisterRoute", "/register"},
        {"TwoStepRoute", "/two-step-route"},
        {"Error404Route", "/error_404"},
        {"Error500Route", "/error_500"},
        {"MaintenanceRoute", "/maintenance-route"},
        {"ComingSoonRoute", "/coming-soon-route"},
        {"ForgetPasswordRoute", "/forget-password-route"},
        {"DashboardRoute", "/dashboard"},
    };
    for (const auto &[name, path] : cases) {
        const RouteEntry *entry = root->findByName(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->path, QString::fromLatin1(path)) << name;
    }
}

TEST(RouteCollection, DashboardChildrenHaveNestedPathsAndNoRedirect)
{
    const auto root = RouteCollection::build(appRouteTable());
    const auto children = root->findByName("DashboardRoute")->children;
    ASSERT_TRUE(children);
    ASSERT_EQ(children->entries().size(), 40);
    EXPECT_EQ(children->entries().first().name, "CryptoDashboardRoute");
    // The first child has an empty path, which makes it the default shown at "/dashboard".
    EXPECT_EQ(children->entries().first().path, "");
    EXPECT_EQ(children->defaultEntry()->name, "CryptoDashboardRoute");
    EXPECT_EQ(children->findByName("CalanderRoute")->path, "calander-route");
    EXPECT_EQ(children->findByName("ToasrWidgetRoute")->path, "toasr-widget-route");
    EXPECT_EQ(children->findByName("CreateInvoiceRoute")->path, "create-invoice-route");
    for (const RouteEntry &entry : children->entries()) {
        EXPECT_FALSE(entry.isRedirect());
        EXPECT_FALSE(entry.path.startsWith('/')) << entry.name.toStdString();
    }
}

TEST(RouteCollection, BrokenTablesReportTheirErrors)
{
    // Each RouteConfig is a name, an optional path, an initial flag and its children.
    EXPECT_EQ(
        errorOf({{"ARoute", QString("/a"), true, {}}, {"BRoute", QString("/b"), true, {}}}),
        "Invalid data\nThere are more than one initial route in this collection\nARoute\nBRoute");
    EXPECT_EQ(
        errorOf(
            {{"ParentRoute", QString("/p"), false, {{"ChildRoute", QString("/c"), false, {}}}}}),
        "Sub-paths can not start with a \"/\": /c");
    // The message keeps two spaces before the path, so it must be matched exactly.
    EXPECT_EQ(errorOf({{"ARoute", QString("a"), false, {}}}),
              "Root-paths must start with a \"/\" or be a wild-card:  a");
    EXPECT_EQ(errorOf({{"ARoute", QString("/a"), false, {}}, {"ARoute", QString("/b"), false, {}}}),
              "Route name must be unique");
    // A bare "*" is accepted as a wild-card root path.
    EXPECT_EQ(errorOf({{"ARoute", QString("*"), false, {}}}), "");
}

TEST(RouteCollection, InitialRouteAtInitialPathNeedsNoRedirect)
{
    // With no declared path the initial route gets "/" itself, so no redirect entry is added and
    // the collection holds just this one route.
    const auto root = RouteCollection::build({{"HomeRoute", std::nullopt, true, {}}});
    ASSERT_EQ(root->entries().size(), 1);
    EXPECT_EQ(root->entries().first().path, "/");
}
