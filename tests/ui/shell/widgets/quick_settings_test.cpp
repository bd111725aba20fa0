// The quick settings sheet: rows of the mode in effect, their enabled rules, the theme mode row
// and the app bar elevation slider, and closing by the handle.

#include "tests/ui/shell/widgets/shell_widget_fixture.h"
#include "theme/theme_setting_history.h"
#include "ui/settings/controls/slider_list_tile_reveal.h"
#include "ui/settings/controls/switch_list_tile_reveal.h"
#include "ui/settings/screen/app_bar_style_popup_menu.h"
#include "ui/settings/screen/dark_app_bar_style_popup_menu.h"
#include "ui/shell/quick_settings/bottom_sheet_settings.h"
#include "ui/shell/quick_settings/quick_settings_sheet.h"
#include "ui/shell/quick_settings/theme_mode_switch.h"
#include "ui/style/value_indicator.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"
#include "ui/widgets/surfaces/sheet_drag_handle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

using quillary::ThemeMode;

namespace {

// The fixture covers the quick settings sheet, with helpers to show it, re-apply a theme, send raw
// mouse events and find the app bar style pair.
class QuickSettingsTest : public ShellWidgetTest
{
protected:
    std::unique_ptr<BottomSheetSettings> sheet()
    {
        // The caller owns the returned sheet. It is shown at 480 wide and at the sheet's fixed
        // height.
        auto s = std::make_unique<BottomSheetSettings>(controller());
        showWindow(s.get(), QSize(480, BottomSheetSettings::kHeight));
        settle(0);
        return s;
    }
    // Applies the settings' theme and lets the rows follow it.
    void follow(bool dark)
    {
        // Changing a controller setting does not retheme the rows by itself. The tests call this
        // after each change that should alter titles or enabled states.
        installTheme(dark);
        settle(0);
    }
    // A mouse event sent straight to `widget` (the left button held for presses and moves).
    static void mouse(QWidget *widget, QEvent::Type type, QPoint pos)
    {
        // The button that changed is LeftButton for a press or release and none for a move. The
        // held buttons are LeftButton for a press or move and none after a release.
        const bool held = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the slider's state can be read on the next line.
        QCoreApplication::sendEvent(widget, &event);
    }
    static DarkAppBarStylePopupMenu *stylePair(QWidget *root)
    {
        // This returns the first DarkAppBarStylePopupMenu under `root`, or null if there is none.
        return root->findChild<DarkAppBarStylePopupMenu *>();
    }
};

TEST_F(QuickSettingsTest, RowsFollowTheModeInEffect)
{
    auto s = sheet();
    EXPECT_EQ(s->swapSwitch()->titleText(), QStringLiteral("Swap light primary and secondary"));
    EXPECT_EQ(stylePair(s.get())->styleMenu()->titleText(), QStringLiteral("Light AppBarStyle"));

    // Only the theme mode changes here. The title checks after follow(true) show that the rows
    // read the mode in effect, not a fixed light mode.
    controller().setThemeMode(ThemeMode::dark);
    follow(true);
    EXPECT_EQ(s->swapSwitch()->titleText(), QStringLiteral("Swap dark primary and secondary"));
    EXPECT_EQ(stylePair(s.get())->styleMenu()->titleText(), QStringLiteral("Dark AppBarStyle"));
    EXPECT_TRUE(
        stylePair(s.get())->opacitySlider()->revealText().contains(QStringLiteral("in dark mode")));

    // The slider's end stores 10.0 for the dark app bar and shows it.
    s->elevationSlider()->setValue(s->elevationSlider()->maximum());
    // In dark mode the slider writes only the dark elevation, and the light one stays unset.
    EXPECT_EQ(controller().appBarElevationDark(), std::optional<double>(10.0));
    EXPECT_EQ(controller().appBarElevationLight(), std::nullopt);
    EXPECT_EQ(s->elevationValue()->text(), QStringLiteral("10.0"));
    // Each slider unit is 0.5, so a value of 3 gives 3 × 0.5 = 1.5.
    s->elevationSlider()->setValue(3); // 0.5 steps
    EXPECT_EQ(controller().appBarElevationDark(), std::optional<double>(1.5));
}

TEST_F(QuickSettingsTest, ElevationSliderShowsItsValueWhileDragged)
{
    auto s = sheet();
    QSlider *slider = s->elevationSlider();
    // Events are sent at mid-height so they hit the track rather than an edge.
    const int y = slider->height() / 2;
    // A press on the track jumps there and shows the value with one decimal above the thumb.
    mouse(slider, QEvent::MouseButtonPress, QPoint(slider->width() / 2, y));
    ValueIndicator *bubble = ValueIndicator::shownFor(slider);
    ASSERT_NE(bubble, nullptr);
    // The bubble shows value / 2 with one decimal, so a value of 7 shows "3.5".
    EXPECT_EQ(bubble->text(), QString::number(slider->value() / 2.0, 'f', 1));
    EXPECT_EQ(bubble->text(), s->elevationValue()->text());
    // Moving to two pixels from the right end drags the thumb to its maximum, which shows as 10.0.
    mouse(slider, QEvent::MouseMove, QPoint(slider->width() - 2, y));
    ASSERT_NE(ValueIndicator::shownFor(slider), nullptr);
    EXPECT_EQ(ValueIndicator::shownFor(slider)->text(), QStringLiteral("10.0"));
    mouse(slider, QEvent::MouseButtonRelease, QPoint(slider->width() - 2, y));
    EXPECT_EQ(ValueIndicator::shownFor(slider), nullptr) << "the bubble goes with the drag";
    // The sheet starts in light mode, so the drag is stored as the light elevation.
    EXPECT_EQ(controller().appBarElevationLight(), std::optional<double>(10.0));
}

// Each drag of a slider of the sheet (the elevation and the app bar opacity) is one undo step.
TEST_F(QuickSettingsTest, EachSliderDragIsOneUndoStep)
{
    auto s = sheet();
    // Every QSlider in the sheet is tested, not just the elevation slider.
    const auto sliders = s->findChildren<QSlider *>();
    ASSERT_TRUE(sliders.contains(s->elevationSlider()));
    for (QSlider *slider : sliders) {
        SCOPED_TRACE(slider->accessibleName().toStdString());
        ASSERT_TRUE(slider->isEnabled());
        const auto start = std::make_pair(controller().appBarElevationLight(),
                                          controller().appBarOpacityLight());
        // Clearing the history lets canUndo prove afterwards that exactly one step was recorded.
        controller().history().clear();
        // The clock advances 1000 units on each read, so successive changes get distinct, evenly
        // spaced times.
        controller().history().setClock([n = qint64(0)]() mutable { return n += 1000; });
        // Holding the slider down makes the five setValue calls (minimum + 2 through minimum + 6)
        // one drag. Releasing it ends the drag.
        slider->setSliderDown(true);
        for (int step = 2; step <= 6; ++step)
            slider->setValue(slider->minimum() + step);
        slider->setSliderDown(false);
        settle(0);
        // The drag must change at least one of the two values, otherwise the undo check would pass
        // trivially.
        ASSERT_NE(
            std::make_pair(controller().appBarElevationLight(), controller().appBarOpacityLight()),
            start);
        controller().history().undo();
        EXPECT_EQ(
            std::make_pair(controller().appBarElevationLight(), controller().appBarOpacityLight()),
            start)
            << "one undo takes back the whole drag";
        EXPECT_FALSE(controller().history().canUndo());
    }
}

TEST_F(QuickSettingsTest, EngineOffDisablesSwapStyleAndOpacity)
{
    // The swap is turned on before the sheet is built, so the switch starts on.
    controller().setSwapPrimaryAndSecondaryLightColors(true);
    auto s = sheet();
    EXPECT_TRUE(s->swapSwitch()->value());
    EXPECT_TRUE(stylePair(s.get())->styleMenu()->isEnabled());

    controller().setUseFlexColorScheme(false);
    follow(false);
    // With the engine off, the switch shows off even though the stored setting is still true, as
    // the test's final line checks.
    EXPECT_FALSE(s->swapSwitch()->value());
    EXPECT_FALSE(s->swapSwitch()->isEnabled());
    EXPECT_FALSE(stylePair(s.get())->styleMenu()->isEnabled());
    EXPECT_FALSE(stylePair(s.get())->opacitySlider()->isEnabled());
    // A click on the disabled switch changes nothing.
    s->swapSwitch()->switchButton()->click();
    EXPECT_TRUE(controller().swapPrimaryAndSecondaryLightColors());
}

TEST_F(QuickSettingsTest, BackgroundRoleWithComponentThemesDisablesTheStyleRow)
{
    auto s = sheet();
    controller().setAppBarBackgroundSchemeColorLight(quillary::SchemeColor::tertiary);
    follow(false);
    // A background scheme colour set while component themes are on disables only the style menu.
    // The opacity slider stays enabled.
    EXPECT_FALSE(stylePair(s.get())->styleMenu()->isEnabled());
    EXPECT_TRUE(stylePair(s.get())->opacitySlider()->isEnabled());
    controller().setUseSubThemes(false);
    follow(false);
    EXPECT_TRUE(stylePair(s.get())->styleMenu()->isEnabled());
}

TEST_F(QuickSettingsTest, ThemeModeRowStoresTheOppositeOfTheLookInEffect)
{
    ASSERT_EQ(controller().themeMode(), ThemeMode::system);
    auto s = sheet(); // system mode, light theme in effect
    // In system mode with the light look in effect, one tap stores dark rather than cycling
    // through system.
    click(s->themeModeRow());
    EXPECT_EQ(controller().themeMode(), ThemeMode::dark);
    follow(true);
    EXPECT_EQ(s->themeModeSwitch()->themeMode(), ThemeMode::dark);
    click(s->themeModeRow());
    EXPECT_EQ(controller().themeMode(), ThemeMode::light);
    // The switch's own buttons set any of the three.
    s->themeModeSwitch()->buttons().at(1)->click();
    EXPECT_EQ(controller().themeMode(), ThemeMode::system);
}

TEST_F(QuickSettingsTest, SheetClosesByItsHandle)
{
    QWidget window;
    showWindow(&window, QSize(900, 700));
    ModalBottomSheet *modal = QuickSettingsSheet::open(&window, controller());
    settle(400);
    ASSERT_TRUE(modal->isVisible());
    // The QPointer turns null if the sheet is deleted, so the final check accepts the sheet being
    // either deleted or hidden.
    QPointer<ModalBottomSheet> guard(modal);
    auto *handle = modal->findChild<SheetDragHandle *>();
    ASSERT_NE(handle, nullptr);
    click(handle);
    settle(400);
    // Posted deferred deletes are flushed so that a deleteLater on the sheet takes effect before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

} // namespace
