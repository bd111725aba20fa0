// The quick settings sheet's "open in settings" buttons: named for assistive technology, reached
// by Tab, and pressed from the keyboard they land on the settings route with the settings
// screen scrolled to the same setting's row and marked, whether the screen appears after the
// press or is already on view.

#include "core/app_router.h"
#include "core/app_routes.h"
#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "ui/settings/screen/setting_inside_widget.h"
#include "ui/settings/screen/setting_screen.h"
#include "ui/settings/screen/setting_search.h"
#include "ui/shell/quick_settings/bottom_sheet_settings.h"
#include "ui/shell/quick_settings/theme_mode_switch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

struct RevealCase
{
    const char *rowName;
    const char *accessibleName;
    bool screenAlreadyShown;
};

class QuickSettingsReveal : public ShellWidgetTest, public ::testing::WithParamInterface<RevealCase>
{
protected:
    // The part of `row` inside the settings page's viewport, in viewport coordinates.
    static QRect inViewport(SettingScreen &screen, QWidget *row)
    {
        QWidget *viewport = screen.inside()->viewport();
        const QRect area(row->mapTo(viewport, QPoint(0, 0)), row->size());
        return area.intersected(viewport->rect());
    }
};

TEST_P(QuickSettingsReveal, PressLandsOnTheSettingsRouteWithTheRowInViewAndMarked)
{
    const RevealCase c = GetParam();
    const QString rowName = QString::fromLatin1(c.rowName);
    router().navigateToPath(QStringLiteral("/dashboard/charts-route"));
    ASSERT_NE(currentChildPage(), SettingRoute().pageName);

    BottomSheetSettings sheet(controller());
    showWindow(&sheet, QSize(480, BottomSheetSettings::kHeight));
    bool closed = false;
    QObject::connect(&sheet, &BottomSheetSettings::closeRequested, [&closed] { closed = true; });

    SettingScreen screen(controller());
    if (c.screenAlreadyShown) {
        showWindow(&screen, QSize(1440, 900));
        QWidget *row = screen.findChild<QWidget *>(rowName);
        ASSERT_NE(row, nullptr);
        // The row starts out of view: the page has to scroll to it.
        ASSERT_TRUE(inViewport(screen, row).isEmpty());
    }

    QAbstractButton *button = sheet.openInSettingsButton(rowName);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QString::fromUtf8(c.accessibleName));
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    // Reached with Tab from a control higher in the sheet.
    QApplication::setActiveWindow(&sheet);
    sheet.themeModeSwitch()->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 100 && QApplication::focusWidget() != button; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Space);
    settle(0);

    EXPECT_TRUE(closed);
    EXPECT_EQ(currentChildPage(), SettingRoute().pageName);
    if (!c.screenAlreadyShown)
        showWindow(&screen, QSize(1440, 900));
    settle(0);

    QWidget *row = screen.findChild<QWidget *>(rowName);
    ASSERT_NE(row, nullptr);
    SettingSearch *search = screen.inside()->search();
    EXPECT_EQ(search->currentMatch(), row);
    EXPECT_GT(screen.inside()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(inViewport(screen, row).size(), row->size()); // wholly in view
    ASSERT_TRUE(search->marker()->isVisible());
    const QRect rowOnPage(row->mapTo(search->marker()->parentWidget(), QPoint(0, 0)), row->size());
    EXPECT_TRUE(search->marker()->geometry().contains(rowOnPage));
    // Nothing else on the page was hidden to show it.
    EXPECT_TRUE(search->field()->text().isEmpty());
    EXPECT_TRUE(screen.inside()->componentsShapeCard()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuickSettingsReveal,
    ::testing::Values(RevealCase {"appBarElevation", "Open AppBar elevation in settings", false},
                      RevealCase {"appBarElevation", "Open AppBar elevation in settings", true},
                      RevealCase {"appBarStyle", "Open AppBar style in settings", false}));

} // namespace
