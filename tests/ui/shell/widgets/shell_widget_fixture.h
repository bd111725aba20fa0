#pragma once

// The services the shell's widgets look up (a router and a theme controller over a settings box
// in a temporary directory), MaterialStyle with the theme of the current settings, the manual
// animation clock, and small input helpers.

#include "tests/ui/shell/shell_test_settings.h"

#include <QPoint>
#include <gtest/gtest.h>

class AppRouter;
class QWidget;

namespace ShellServices {
// Registers the router and the theme controller in the service registry (once per process).
void registerOnce();
AppRouter &router();
TestSettings &settings();
} // namespace ShellServices

class ShellWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    AppRouter &router() { return ShellServices::router(); }
    ThemeController &controller() { return ShellServices::settings().controller(); }
    std::vector<RecordingService::Save> &saves()
    {
        return ShellServices::settings().recorder().saves;
    }

    // Installs the theme the settings make now (dark or light).
    void installTheme(bool dark = false);
    // Advances animations by `ms` on the manual clock and processes events.
    static void settle(int ms);
    // Shows `widget` as an off-screen window of `size` and lets it settle.
    static void showWindow(QWidget *widget, QSize size);
    static void resizeWindow(QWidget *widget, QSize size);
    static void click(QWidget *widget, QPoint pos);
    static void click(QWidget *widget);
    // The current page of the dashboard's nested stack.
    QString currentChildPage();
};
