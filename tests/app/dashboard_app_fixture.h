/*
 * Builds the full application window for each test over an empty temporary data folder. SetUp
 * points the data folder at that directory before initialising the dependencies against the local
 * engine, and only then creates and shows the window. TearDown destroys the window before
 * resetting the service locator, then restores the saved transition time.
 */
#pragma once

#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/service_locator.h"
#include "ui/widgets/router_outlet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vessa/vessa.h>

// The application window, shown at 1200x800 over a fresh data folder, with page transitions
// switched off while a test runs.
class DashboardAppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The duration is saved so that other tests get theirs back. Zero lets the checks after a
        // navigation see the new page without waiting out an animation.
        m_transitionMs = RouterOutlet::transitionMs();
        RouterOutlet::setTransitionMs(0);
        overrideAppDataDir(dataDir.path());
        Startup::initDependencies(&engine);
        root = std::make_unique<DashboardApp>();
        root->resize(1200, 800);
        root->show();
    }
    void TearDown() override
    {
        // The window goes first, while the services it was built from still exist.
        root.reset();
        serviceLocator.reset();
        RouterOutlet::setTransitionMs(m_transitionMs);
    }

    AppRouter &router() { return serviceLocator.get<AppRouter>(); }

    QTemporaryDir dataDir;
    vessa::VessaImpl engine;
    std::unique_ptr<DashboardApp> root;

private:
    int m_transitionMs = 0;
};
