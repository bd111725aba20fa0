/*
 * Implements the ScreenTest fixture that every screen test builds on. SetUpTestSuite registers one
 * AppRouter and one ToastService in the service locator, host wraps a screen in a fresh off-screen
 * window that becomes the router's navigator host, and TearDown undoes this in reverse. A test
 * calls open or host first, may then call resizeWindow, and leaves the cleanup to TearDown.
 */
#include "tests/ui/screens/screen_test_support.h"

#include "core/app_router.h"
#include "core/service_locator.h"
#include "ui/widgets/toast/toast_overlay.h"
#include "ui/widgets/toast/toast_service.h"

#include <QCoreApplication>
#include <QVBoxLayout>

void ScreenTest::SetUpTestSuite()
{
    // Each registration is guarded, so a second suite in the same process reuses the singletons.
    // The ToastService is built from router(), so the AppRouter has to be registered before it.
    if (!serviceLocator.isRegistered<AppRouter>())
        serviceLocator.registerSingleton(std::make_shared<AppRouter>());
    if (!serviceLocator.isRegistered<ToastService>())
        serviceLocator.registerSingleton(std::make_shared<ToastService>(router()));
}

AppRouter &ScreenTest::router()
{
    return serviceLocator.get<AppRouter>();
}

void ScreenTest::host(QWidget *screen, QSize size)
{
    // Assigning a new window destroys any earlier one, and with it the screen that the layout had
    // reparented into it.
    m_window = std::make_unique<QWidget>();
    m_window->setAttribute(Qt::WA_DontShowOnScreen);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    router().setNavigatorHost(m_window.get());
    m_window->resize(size);
    m_window->show();
    QCoreApplication::processEvents();
    settle(50);
}

void ScreenTest::resizeWindow(QSize size)
{
    m_window->resize(size);
    QCoreApplication::processEvents();
}

void ScreenTest::TearDown()
{
    // The router lets go of the window before the window is destroyed, so it never holds a pointer
    // to a deleted host.
    router().setNavigatorHost(nullptr);
    m_window.reset();
    QCoreApplication::processEvents();
    MaterialStyleTest::TearDown();
}
