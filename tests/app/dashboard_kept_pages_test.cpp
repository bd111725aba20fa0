// The dashboard frame keeps the content pages a user leaves: a page opened again is the page
// left, with its scroll position, and shows the language, theme and window width chosen while
// it was hidden.

#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/localization.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/style/theme.h"
#include "ui/widgets/router_outlet.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vessa/vessa.h>

namespace {
// Builds the window the way the shared fixture does. On teardown it restores English and sets the
// transition time to 220 ms rather than a saved value.
class DashboardKeptPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterOutlet::setTransitionMs(0);
        overrideAppDataDir(dataDir.path());
        Startup::initDependencies(&engine);
        root = std::make_unique<DashboardApp>();
        root->resize(1200, 800);
        root->show();
    }
    void TearDown() override
    {
        // The locale is global, so the Spanish set by a test is undone before the window goes.
        Localization::instance().setLocale({"en", {}, {}});
        root.reset();
        serviceLocator.reset();
        RouterOutlet::setTransitionMs(220);
    }

    // Navigates and runs five event-loop passes so the frame's page swap settles. Returns the
    // frame's content page, or null when the top page is not a DashboardScreen.
    QWidget *open(const QString &path)
    {
        serviceLocator.get<AppRouter>().navigateToPath(path);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        auto *frame = dynamic_cast<DashboardScreen *>(root->outlet()->currentPage());
        return frame ? frame->outlet()->currentPage() : nullptr;
    }

    // isVisibleTo judges visibility relative to the page, so a label on a hidden page still counts
    // if it would show once the page is shown.
    static bool showsText(const QWidget *page, const QString &text)
    {
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            if (label->isVisibleTo(page) && label->text() == text)
                return true;
        }
        return false;
    }

    // Picks a scroll bar whose range exceeds 200, so setting 200 later is a real, unclamped
    // position. Returns null if no area can scroll that far.
    static QScrollBar *pageScroll(const QWidget *page)
    {
        for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
            if (area->verticalScrollBar()->maximum() > 200)
                return area->verticalScrollBar();
        }
        return nullptr;
    }

    QTemporaryDir dataDir;
    vessa::VessaImpl engine;
    std::unique_ptr<DashboardApp> root;
};
} // namespace

TEST_F(DashboardKeptPages, APageOpenedAgainIsThePageLeftWithItsScrollPosition)
{
    // QPointer becomes null if the page is destroyed, which tells a kept page from a deleted one.
    QPointer<QWidget> charts = open("/dashboard/charts-route");
    ASSERT_NE(charts, nullptr);
    QScrollBar *scroll = pageScroll(charts);
    ASSERT_NE(scroll, nullptr);
    scroll->setValue(200);
    open("/dashboard");
    ASSERT_FALSE(charts.isNull());
    // The page is kept but hidden while other content is shown.
    EXPECT_FALSE(charts->isVisible());

    EXPECT_EQ(open("/dashboard/charts-route"), charts.data());
    EXPECT_TRUE(charts->isVisible());
    EXPECT_EQ(pageScroll(charts)->value(), 200);
}

TEST_F(DashboardKeptPages, APageShowsTheLanguageThemeAndWidthChosenWhileItWasHidden)
{
    const QString path = QStringLiteral("/dashboard/add-product-route");
    QPointer<QWidget> page = open(path);
    ASSERT_NE(page, nullptr);
    const QString english = trKey("menu.addProduct");
    ASSERT_TRUE(showsText(page, english));
    open("/dashboard");

    Localization::instance().setLocale({"es", {}, {}});
    serviceLocator.get<ThemeController>().setThemeMode(quillary::ThemeMode::dark);
    // At 700 px the frame's outlet is expected to get less than the full window width, which the
    // checks below rely on.
    root->resize(700, 800);
    QCoreApplication::processEvents();
    // The frame is taken after the changes, so the width checks compare against its current
    // outlet.
    auto *frame = dynamic_cast<DashboardScreen *>(root->outlet()->currentPage());
    ASSERT_NE(frame, nullptr);

    ASSERT_EQ(open(path), page.data());
    const QString spanish = trKey("menu.addProduct");
    EXPECT_NE(spanish, english);
    EXPECT_TRUE(showsText(page, spanish));
    EXPECT_FALSE(showsText(page, english));
    EXPECT_LT(frame->outlet()->width(), 700);
    EXPECT_EQ(page->width(), frame->outlet()->width());
    // This is the scaffold background of the dark theme. The page and every label must carry it as
    // their window colour, showing that the hidden page was restyled.
    const QColor window = QColor(Theme::current().scaffoldBackgroundColor);
    EXPECT_LT(window.lightness(), 128);
    EXPECT_EQ(page->palette().color(QPalette::Window), window);
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        EXPECT_EQ(label->palette().color(QPalette::Window), window) << label->text().toStdString();
    }
}
