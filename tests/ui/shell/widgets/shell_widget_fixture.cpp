/*
 * Holds one router and one settings box per process and registers them once, both from a global
 * test environment and from each SetUp. SetUp turns on the manual clock, installs the style,
 * resets the controller and locale, navigates to /dashboard and installs the light theme. It
 * clears the recorded saves last, so a test sees only saves made after SetUp. TearDown runs the
 * clock 5 s ahead to end pending animations, returns to real time and flushes deferred deletes.
 * The helpers drive the window and input synchronously.
 */
#include "tests/ui/shell/widgets/shell_widget_fixture.h"

#include "core/app_router.h"
#include "core/localization.h"
#include "core/service_locator.h"
#include "theme/data/theme_builders.h"
#include "ui/style/animation_driver.h"
#include "ui/style/material_style.h"
#include "ui/style/theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ShellServices {

namespace {
std::shared_ptr<AppRouter> g_router;
std::unique_ptr<TestSettings> g_settings;
} // namespace

void registerOnce()
{
    // A set router marks the registration as done, so later calls return at once.
    if (g_router)
        return;
    g_router = std::make_shared<AppRouter>();
    g_settings = std::make_unique<TestSettings>();
    serviceLocator.registerSingleton<AppRouter>(g_router);
    // The settings own the controller; the registry only points at it.
    serviceLocator.registerSingleton<ThemeController>(
        std::shared_ptr<ThemeController>(&g_settings->controller(), [](ThemeController *) {}));
}

AppRouter &router()
{
    return *g_router;
}

TestSettings &settings()
{
    return *g_settings;
}

} // namespace ShellServices

namespace {
// Tests outside the fixture find the services registered too.
class ShellServicesEnvironment : public ::testing::Environment
{
    void SetUp() override { ShellServices::registerOnce(); }
};
[[maybe_unused]] const auto *g_shellServices
    = ::testing::AddGlobalTestEnvironment(new ShellServicesEnvironment);
} // namespace

void ShellWidgetTest::SetUp()
{
    ShellServices::registerOnce();
    // The manual clock is turned on before anything is shown, so animations move only under
    // settle().
    AnimationDriver::instance().setManualClock(true);
    MaterialStyle::install();
    controller().resetAllToDefaults();
    Localization::instance().setLocale(LocaleCode::fromName(QStringLiteral("en")));
    router().navigateToPath(QStringLiteral("/dashboard"));
    installTheme(false);
    saves().clear();
}

void ShellWidgetTest::TearDown()
{
    AnimationDriver::instance().advance(5000);
    AnimationDriver::instance().setManualClock(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ShellWidgetTest::installTheme(bool dark)
{
    // Builds both themes from the controller's current settings and installs one without a
    // transition, so the change takes effect at once.
    const quillary::ThemePair themes = quillary::buildThemePair(controller());
    Theme::setCurrent(dark ? themes.dark : themes.light, Theme::Transition::None);
    QCoreApplication::processEvents();
}

void ShellWidgetTest::settle(int ms)
{
    // Advances in whole frames, taking ceil(ms / kFrameMs) steps. A time of two and a half frames
    // runs three frames, and ms of zero runs none and only processes events.
    for (int t = 0; t < ms; t += AnimationDriver::kFrameMs)
        AnimationDriver::instance().advance(AnimationDriver::kFrameMs);
    QCoreApplication::processEvents();
}

void ShellWidgetTest::showWindow(QWidget *widget, QSize size)
{
    // The window is shown and laid out but kept off the display.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->resize(size);
    widget->show();
    QCoreApplication::processEvents();
    settle(600);
}

void ShellWidgetTest::resizeWindow(QWidget *widget, QSize size)
{
    widget->resize(size);
    QCoreApplication::processEvents();
}

void ShellWidgetTest::click(QWidget *widget, QPoint pos)
{
    // Sends the press and release straight to the widget without hit-testing, so it receives them
    // even when something covers it. The release carries no buttons, as after a real release.
    const QPointF global = widget->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    QCoreApplication::processEvents();
}

void ShellWidgetTest::click(QWidget *widget)
{
    click(widget, widget->rect().center());
}

// Returns the last child of the top route, or an empty string when the stack or that route's
// children are empty.
QString ShellWidgetTest::currentChildPage()
{
    const auto &stack = router().stack();
    if (stack.isEmpty() || stack.last().children.isEmpty())
        return {};
    return stack.last().children.last();
}
