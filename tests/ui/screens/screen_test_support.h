#pragma once

#include "tests/ui/style/material_test_support.h"

#include <QWidget>
#include <memory>

class AppRouter;

// Screens shown the way the dashboard shows them: inside a window of a given size, with the
// application's router (whose navigator host is that window) and toast service registered.
class ScreenTest : public MaterialStyleTest
{
protected:
    static void SetUpTestSuite();

    void TearDown() override;

    // Puts `screen` into a fresh window of `size` and shows it off screen.
    template<class Screen> Screen *open(QSize size)
    {
        auto *screen = new Screen;
        host(screen, size);
        return screen;
    }
    void host(QWidget *screen, QSize size);
    void resizeWindow(QSize size);
    QWidget *window() const { return m_window.get(); }

    static AppRouter &router();

private:
    std::unique_ptr<QWidget> m_window;
};
