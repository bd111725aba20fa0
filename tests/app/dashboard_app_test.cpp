/*
 * Drives the real window through the router and checks which page the top outlet shows and which
 * page the dashboard frame's inner outlet shows. It covers navigating, pushing, going back with
 * Alt+Left and replacing the top route. Other tests check that each theme notification rebuilds
 * the window exactly once, that an Arabic locale flips the layout direction, and that each listed
 * package has a licence text naming the expected licence. The last test checks that the landing
 * page's theme toggle switches the whole application. The two Startup tests use no fixture and
 * work on process-wide settings and registries, so they reset them themselves.
 */
#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/license_registry.h"
#include "core/localization.h"
#include "core/service_locator.h"
#include "tests/app/dashboard_app_fixture.h"
#include "theme/theme_controller.h"
#include "ui/screens/landing/landing_app_bar.h"
#include "ui/screens/landing/landing_hero.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/widgets/router_outlet.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vessa/vessa.h>

namespace {
class DashboardAppTest : public DashboardAppFixture
{
protected:
    // Returns the page shown inside the frame, or null when the top page is not a DashboardScreen.
    // Pending events are processed first, so work posted by the last navigation is done before the
    // lookup.
    QWidget *contentPage()
    {
        QCoreApplication::processEvents();
        auto *frame = dynamic_cast<DashboardScreen *>(root->outlet()->currentPage());
        return frame ? frame->outlet()->currentPage() : nullptr;
    }
};
} // namespace

TEST_F(DashboardAppTest, WindowIsTitledQuillaryAndShowsTheRoutersTopPage)
{
    EXPECT_EQ(root->windowTitle(), "Quillary");
    router().navigateToPath("/login");
    ASSERT_NE(root->outlet()->currentPage(), nullptr);
    EXPECT_EQ(root->outlet()->currentPage()->objectName(), "LoginRoute");
}

TEST_F(DashboardAppTest, ChildPathShowsItsPageInsideTheFrame)
{
    // There are two levels here: the top outlet shows the frame, and the frame's outlet shows the
    // child route. The bare /dashboard path shows CryptoDashboardRoute as its content.
    router().navigateToPath("/dashboard/charts-route");
    ASSERT_NE(contentPage(), nullptr);
    EXPECT_EQ(contentPage()->objectName(), "ChartsRoute");
    router().navigateToPath("/dashboard");
    ASSERT_NE(contentPage(), nullptr);
    EXPECT_EQ(contentPage()->objectName(), "CryptoDashboardRoute");
}

TEST_F(DashboardAppTest, FrameSurvivesAPushedPageAndBack)
{
    router().navigateToPath("/dashboard/charts-route");
    // The frame must be the very same widget after the push and after going back, not a rebuilt
    // one.
    QWidget *frame = root->outlet()->currentPage();
    router().push(LoginRoute());
    EXPECT_EQ(root->outlet()->currentPage()->objectName(), "LoginRoute");
    // The pushed login page stacks above the frame, which stays at index 0.
    EXPECT_EQ(root->outlet()->pageAt(0), frame);
    // Alt+Left is sent as a key click to the window, so the window is activated and waited for
    // first.
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    QTest::keyClick(root.get(), Qt::Key_Left, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(root->outlet()->currentPage(), frame);
    ASSERT_NE(contentPage(), nullptr);
    EXPECT_EQ(contentPage()->objectName(), "ChartsRoute");
}

TEST_F(DashboardAppTest, BackClosesAPagePushedByTheContentBeforeLeavingTheRoute)
{
    router().navigateToPath("/dashboard/charts-route");
    router().push(EmailRoute());
    auto *frame = dynamic_cast<DashboardScreen *>(root->outlet()->currentPage());
    ASSERT_NE(frame, nullptr);
    QWidget *email = contentPage();
    auto *pushed = new QWidget;
    // This page is pushed straight onto the frame's inner outlet, not through the router.
    frame->outlet()->pushPage(pushed);
    EXPECT_EQ(contentPage(), pushed);
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    const QStringList expected {"EmailRoute", "ChartsRoute"};
    // The first back pops the content's own page and shows EmailRoute. The second back pops
    // EmailRoute and leaves ChartsRoute.
    for (const QString &name : expected) {
        QTest::keyClick(root.get(), Qt::Key_Left, Qt::AltModifier);
        ASSERT_NE(contentPage(), nullptr);
        EXPECT_EQ(contentPage()->objectName(), name);
    }
    // Returning to ChartsRoute must show a different widget from the email page popped on the way.
    EXPECT_NE(contentPage(), email);
}

TEST_F(DashboardAppTest, MenuStyleSelectionKeepsTheFrameAndSwapsTheContent)
{
    router().navigateToPath("/dashboard");
    QWidget *frame = root->outlet()->currentPage();
    // popAndPush replaces the top route, as a menu selection does. The frame widget stays and only
    // its content changes.
    router().popAndPush(EmailRoute());
    EXPECT_EQ(root->outlet()->currentPage(), frame);
    ASSERT_NE(contentPage(), nullptr);
    EXPECT_EQ(contentPage()->objectName(), "EmailRoute");
}

TEST_F(DashboardAppTest, SplashHandsOverToTheDashboard)
{
    router().navigateToPath("/");
    EXPECT_EQ(root->outlet()->currentPage()->objectName(), "SplashRoute");
    // The test waits 2.2 s of real time for the splash to hand over. After that the dashboard must
    // be the only route, with nothing to pop back to.
    QTest::qWait(2200);
    EXPECT_EQ(router().currentPath(), "/dashboard");
    ASSERT_NE(contentPage(), nullptr);
    EXPECT_EQ(contentPage()->objectName(), "CryptoDashboardRoute");
    EXPECT_FALSE(router().canPop());
}

TEST_F(DashboardAppTest, EveryNotificationRebuildsTheThemeOnce)
{
    ThemeController &controller = serviceLocator.get<ThemeController>();
    // Counts are compared against the starting value, because building the window may already have
    // rebuilt the theme.
    const int before = root->rebuildCount();
    controller.setThemeMode(quillary::ThemeMode::dark);
    EXPECT_EQ(root->rebuildCount(), before + 1);
    EXPECT_TRUE(root->isDark());
    // A lightness below 128, out of 0 to 255, means the application palette's window colour is
    // dark.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    controller.setThemeMode(quillary::ThemeMode::dark); // unchanged: no notification
    EXPECT_EQ(root->rebuildCount(), before + 1);
    controller.setThemeMode(quillary::ThemeMode::light, false); // stored without notifying
    EXPECT_EQ(root->rebuildCount(), before + 1);
    // This notification rebuilds the window with the light mode that was stored silently before.
    // The count therefore reaches before + 2 and the window is no longer dark.
    controller.setUseSubThemes(false);
    EXPECT_EQ(root->rebuildCount(), before + 2);
    EXPECT_FALSE(root->isDark());
}

TEST(Startup, ArabicTurnsTheInterfaceRightToLeft)
{
    // QSettings persists across tests in the process, so it is cleared to start from defaults and
    // cleared again at the end.
    QSettings().clear();
    Startup::initLocalization({LocaleCode::fromName("en_US")});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // Only the language part of the locale is given, and the direction follows it both ways.
    Localization::instance().setLocale({"ar", {}, {}});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Localization::instance().setLocale({"en", {}, {}});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QSettings().clear();
}

TEST(Startup, FontAndPictureLicencesAreRegisteredLazily)
{
    // The registry is emptied first, so only what registerLicenses adds is collected.
    LicenseRegistry::clear();
    Startup::registerLicenses();
    const QList<LicenseEntry> entries = LicenseRegistry::collect();
    // Returns the text of the first entry whose package list contains the name, or an empty
    // QString when no entry lists it, so an unregistered package fails its case.
    const auto textOf = [&entries](const QString &package) {
        for (const LicenseEntry &entry : entries)
            if (entry.packages.contains(package))
                return entry.text;
        return QString();
    };
    const struct
    {
        const char *package;
        const char *licence;
    } cases[] = {
        {"@fontsource", "SIL Open Font License"},
        {"Noto Sans Devanagari", "SIL Open Font License"},
        {"Dancing Script", "SIL Open Font License"},
        {"cryptocurrency-icons", "CC0 1.0 Universal"},
        {"@dicebear/lorelei", "CC0 1.0 Universal"},
        {"@svg-maps/world", "Attribution 4.0 International"},
        {"@twemoji/svg", "Attribution 4.0 International"},
        {"hero-patterns", "MIT License"},
        {"material-icons", "Apache License"},
        {"flag-icons", "MIT License"},
    };
    // Each failure names its package in the streamed message.
    for (const auto &c : cases)
        EXPECT_TRUE(textOf(QString::fromLatin1(c.package)).contains(QLatin1String(c.licence)))
            << c.package;
}

TEST_F(DashboardAppTest, TheLandingPagesThemeToggleSwitchesTheWholeApplication)
{
    ThemeController &controller = serviceLocator.get<ThemeController>();
    // The test starts from light so the first click has a known result: the bedtime icon and the
    // light screenshot before the click, dark after it.
    controller.setThemeMode(quillary::ThemeMode::light);
    root->resize(1440, 900);
    router().navigateToPath("/landing");
    QCoreApplication::processEvents();
    auto *bar = root->findChild<LandingAppBar *>();
    auto *hero = root->findChild<LandingHero *>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(bar->themeIconName(), "bedtime");
    EXPECT_EQ(hero->screenshotName(), LandingHero::screenshotFor(false));

    // The click goes through the controller, so the mode, the window's dark flag, the bar's icon
    // and the hero screenshot all follow it.
    bar->themeToggle()->click();
    EXPECT_EQ(controller.themeMode(), quillary::ThemeMode::dark);
    EXPECT_TRUE(root->isDark());
    EXPECT_EQ(bar->themeIconName(), "light_mode");
    EXPECT_EQ(hero->screenshotName(), LandingHero::screenshotFor(true));

    bar->themeToggle()->click();
    EXPECT_EQ(controller.themeMode(), quillary::ThemeMode::light);
    EXPECT_FALSE(root->isDark());
}
