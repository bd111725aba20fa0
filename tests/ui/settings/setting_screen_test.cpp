/*
 * Tests of the settings screen's rows against the fixture's theme controller. Each test opens a
 * `SettingScreen` off screen at a chosen size, changes settings either on the controller or by
 * driving a row widget, then checks row texts, enabled states and stored controller values. Writes
 * made through a row reach the controller at once. What a row shows only follows after
 * `rethemed()` installs the theme and refreshes the binder, so every test changes settings first,
 * then calls `rethemed()`, then reads the rows.
 */
#include "tests/ui/style/material_test_support.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_picker_dialog.h"
#include "ui/settings/controls/color_picker_ink_well_dialog.h"
#include "ui/settings/controls/color_scheme_popup_menu.h"
#include "ui/settings/controls/slider_list_tile_reveal.h"
#include "ui/settings/controls/switch_list_tile_reveal.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_inside_widget.h"
#include "ui/settings/screen/setting_pair.h"
#include "ui/settings/screen/setting_screen.h"
#include "ui/settings/screen/surface_mode_popup_menu.h"
#include "ui/settings/screen/surfaces_seed_blend_color.h"
#include "ui/widgets/material/alert_dialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

using namespace quillary;

namespace {

// The settings screen on the fixture's controller. The application root is not running here:
// the theme is installed by the test after settings change, as the root would.
class SettingScreenTest : public MaterialStyleTest
{
protected:
    // The screen is built on the fixture's controller, so it is destroyed before the base teardown
    // runs.
    void TearDown() override
    {
        screen.reset();
        MaterialStyleTest::TearDown();
    }

    // `WA_DontShowOnScreen` lets `show()` lay out and deliver events with no visible window. The
    // default 1440 × 900 gives the desktop layout that `PairsStackBelow550` checks for.
    void open(int width = 1440, int height = 900)
    {
        screen = std::make_unique<SettingScreen>(settings.controller());
        screen->setAttribute(Qt::WA_DontShowOnScreen);
        screen->resize(width, height);
        screen->show();
        settle();
    }
    // Installs the theme of the current settings and lets the rows follow.
    void rethemed(bool dark = false)
    {
        // The binder refreshes only after the new theme is installed, so rows read the installed
        // mode. The dark test relies on this to switch rows to their dark titles and setters.
        install(dark);
        screen->inside()->binder()->refresh();
        settle();
    }

    // Linear search by shown title that returns the first row in `findChildren` order. Titles such
    // as "Radius" or "Opacity" repeat on the page, so only unique titles are passed here.
    // `ADD_FAILURE` does not stop the test, so callers assert on the result.
    template<class T> T *rowTitled(const QString &title) const
    {
        for (T *row : screen->findChildren<T *>())
            if (row->titleText() == title)
                return row;
        ADD_FAILURE() << "no row " << title.toStdString();
        return nullptr;
    }
    SliderListTileReveal *slider(const QString &title) const
    {
        return rowTitled<SliderListTileReveal>(title);
    }

    std::unique_ptr<SettingScreen> screen;
};

TEST_F(SettingScreenTest, ComponentThemeRowsGreyOutWithDisabledLabelsWhileBlendRowsStayActive)
{
    open();
    SliderListTileReveal *radius = slider(QStringLiteral("Global radius"));
    SliderListTileReveal *thick = slider(QStringLiteral("Thicker width"));
    auto *background = rowTitled<ColorSchemePopupMenu>(QStringLiteral("Background color"));
    ASSERT_TRUE(radius && thick && background);
    // Component-theme values set while sub-themes are on, so the check below can show they survive
    // being disabled.
    settings.controller().setDefaultRadius(16.0);
    settings.controller().setThickBorderWidth(3.0);
    settings.controller().setDrawerBackgroundSchemeColor(SchemeColor::secondary);
    rethemed();
    EXPECT_TRUE(radius->isEnabled());
    // The radius box shows whole dp ("16 dp") while the border width keeps one decimal ("3.0 dp").
    EXPECT_EQ(radius->boxText(), QStringLiteral("16 dp"));
    EXPECT_EQ(thick->boxText(), QStringLiteral("3.0 dp"));

    settings.controller().setUseSubThemes(false);
    rethemed();
    EXPECT_FALSE(radius->isEnabled());
    EXPECT_EQ(radius->boxText(), QStringLiteral("default\nM3 values"));
    // A disabled row parks its slider on notch 0, the default notch, without clearing the stored
    // 16.
    EXPECT_EQ(radius->slider()->value(), 0);
    EXPECT_EQ(thick->boxText(), QStringLiteral("default\n1 & 2 dp"));
    EXPECT_FALSE(background->isEnabled());
    EXPECT_EQ(background->subtitleText(), QStringLiteral("default (surfaceContainerLow)"));
    // The stored values are kept, only shown as disabled.
    EXPECT_EQ(settings.controller().defaultRadius(), std::optional<double>(16.0));

    // Blend mode, blend level and the surface tint stay usable.
    auto *mode = screen->findChild<SurfaceModePopupMenu *>();
    auto *level = screen->findChild<QSlider *>(QStringLiteral("blendLevelSlider"));
    auto *tint = screen->findChild<SurfacesSeedBlendColor *>();
    ASSERT_TRUE(mode && level && tint);
    EXPECT_TRUE(mode->isEnabled() && level->isEnabled() && tint->isEnabled());
    // The blend slider writes the light level straight away, with no `rethemed()` in between.
    level->setValue(23);
    EXPECT_EQ(settings.controller().blendLevelLight(), 23);
    ChoicePopup *popup = mode->openMenu();
    ASSERT_NE(popup, nullptr);
    // Entry 0 of the surface mode menu is `FlexSurfaceMode::level`.
    popup->choose(0);
    EXPECT_EQ(settings.controller().surfaceModeLight(), FlexSurfaceMode::level);

    // Material 2 shows the Material 2 disabled labels.
    settings.controller().setUseMaterial3(false);
    // With Material 3 off, the disabled radius label switches to the Material 2 default of 4 dp.
    rethemed();
    EXPECT_EQ(radius->boxText(), QStringLiteral("default\n4 dp"));
}

TEST_F(SettingScreenTest, DarkThemeShowsTrueBlackAndUsesTheDarkSetters)
{
    open();
    auto *pure = screen->findChild<SwitchListTileReveal *>(QStringLiteral("pureScaffoldSwitch"));
    ASSERT_NE(pure, nullptr);
    EXPECT_EQ(pure->titleText(), QStringLiteral("Plain white"));

    rethemed(true);
    EXPECT_EQ(pure->titleText(), QStringLiteral("True black"));
    // In dark mode the same switch row writes the dark setter; the light "plain white" flag stays
    // false.
    pure->tile()->tap();
    EXPECT_TRUE(settings.controller().scaffoldDarkIsTrueBlack());
    EXPECT_FALSE(settings.controller().scaffoldLightIsWhite());
    auto *level = screen->findChild<QSlider *>(QStringLiteral("blendLevelSlider"));
    level->setValue(31);
    EXPECT_EQ(settings.controller().blendLevelDark(), 31);
    // The light level keeps 10, so the slider edited only the dark value.
    EXPECT_EQ(settings.controller().blendLevelLight(), 10);
    auto *override = screen->findChild<ColorSchemePopupMenu *>(QStringLiteral("scaffoldOverride"));
    ASSERT_NE(override, nullptr);
    // Entry 0 of a scheme colour menu is "default" (storing no value), so each colour sits one
    // past its enum position.
    override->openMenu()->choose(1 + enumPosition(SchemeColor::surfaceDim));
    EXPECT_EQ(settings.controller().scaffoldBackgroundDarkSchemeColor(), SchemeColor::surfaceDim);
    EXPECT_FALSE(settings.controller().scaffoldBackgroundLightSchemeColor().has_value());

    // Back in a light theme the same rows edit the light settings.
    rethemed(false);
    EXPECT_EQ(pure->titleText(), QStringLiteral("Plain white"));
    // Back in light mode the slider re-reads the light value 10 rather than keeping the dark 31.
    EXPECT_EQ(level->value(), 10);
}

TEST_F(SettingScreenTest, ChoosingDefaultStoresNoValue)
{
    open();
    settings.controller().setDrawerIndicatorSchemeColor(SchemeColor::tertiary);
    settings.controller().setDrawerIndicatorOpacity(0.5);
    rethemed();
    auto *indicator = rowTitled<ColorSchemePopupMenu>(QStringLiteral("Indicator color"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->subtitleText(), QStringLiteral("tertiary"));
    // Choosing entry 0 clears the stored colour instead of storing one.
    indicator->openMenu()->choose(0);
    EXPECT_FALSE(settings.controller().drawerIndicatorSchemeColor().has_value());

    // Several rows are titled "Opacity"; the heading and the current value 0.5 pick out the
    // indicator's row.
    SliderListTileReveal *opacity = nullptr;
    for (auto *row : screen->findChildren<SliderListTileReveal *>())
        if (row->titleText() == QStringLiteral("Opacity") && row->setup().valueHeading == "OPACITY"
            && row->value() == std::optional<double>(0.5))
            opacity = row;
    ASSERT_NE(opacity, nullptr);
    // Notch 0 is the default notch, so moving the slider there clears the opacity.
    opacity->slider()->setValue(0);
    EXPECT_FALSE(settings.controller().drawerIndicatorOpacity().has_value());
    rethemed();
    // Once rethemed, both rows label the value the theme falls back to, rather than a blank.
    EXPECT_EQ(indicator->subtitleText(), QStringLiteral("default (secondaryContainer)"));
    EXPECT_EQ(opacity->boxText(), QStringLiteral("default\n100 %"));
}

// The split threshold is inclusive: at 549 px the pair stacks (second row starts at or below the
// first's bottom), at 550 px both rows share a top edge.
TEST_F(SettingScreenTest, PairsStackBelow550)
{
    for (const auto &[width, split] : {std::pair {549, false}, std::pair {550, true}}) {
        auto *first = new SliderListTileReveal(QStringLiteral("Radius"), {});
        auto *second = new SliderListTileReveal(QStringLiteral("Elevation"), {});
        SettingPair pair(first, second);
        showOffscreen(&pair, width);
        EXPECT_EQ(pair.isSplit(), split) << width;
        if (split)
            EXPECT_EQ(first->geometry().top(), second->geometry().top());
        else
            EXPECT_GE(second->geometry().top(), first->geometry().bottom());
    }

    // A mobile page stacks the cards; the cards are then narrower than 550 and stack every pair.
    open(390, 844);
    // At 390 px the page is mobile and the cards form one column, so the app bar card lies below
    // the shape card.
    EXPECT_EQ(screen->inside()->screenType(), ScreenType::mobile);
    const QRect shape = screen->inside()->componentsShapeCard()->geometry();
    const QRect appBar = screen->inside()->appBarCard()->geometry();
    EXPECT_GT(appBar.top(), shape.top());
    const QList<SettingPair *> pairs = screen->findChildren<SettingPair *>();
    ASSERT_FALSE(pairs.isEmpty());
    for (SettingPair *pair : pairs)
        EXPECT_FALSE(pair->isSplit());

    // A desktop page puts the cards side by side, each wide enough for pairs.
    screen->resize(1440, 900);
    settle();
    EXPECT_EQ(screen->inside()->screenType(), ScreenType::desktop);
    // The shape card's parent column and the app bar card start at the same height, showing the
    // cards side by side.
    EXPECT_EQ(screen->inside()->appBarCard()->geometry().top(),
              screen->inside()->componentsShapeCard()->parentWidget()->geometry().top());
    for (SettingPair *pair : pairs)
        EXPECT_TRUE(pair->isSplit());
}

TEST_F(SettingScreenTest, CancellingTheTintPickerRestoresThePreviousTint)
{
    open();
    auto *tint = screen->findChild<SurfacesSeedBlendColor *>();
    ASSERT_NE(tint, nullptr);
    ThemeController &c = settings.controller();
    struct Case
    {
        std::optional<ArgbColor> before;
        bool ok;
    };
    const ArgbColor teal(0xFF009688);
    // Three cases: cancel from unset, which must return to unset; cancel from teal, which must
    // return to teal; OK from teal, which must keep the last picked indigo.
    for (const Case &k : {Case {std::nullopt, false}, Case {teal, false}, Case {teal, true}}) {
        c.setSurfaceTintLight(k.before);
        rethemed();
        AlertDialog *dialog = tint->inkWell()->openDialog();
        ASSERT_NE(dialog, nullptr);
        settle(); // the opening fade
        ColorPickerDialog *picker = tint->inkWell()->picker();
        // Each pick is applied to the controller while the dialog is still open, as the check
        // below shows.
        picker->pick(QColor(0xF4, 0x43, 0x36));
        EXPECT_EQ(c.surfaceTintLight(), std::optional<ArgbColor>(ArgbColor(0xFFF44336)))
            << "the theme follows the picker live";
        picker->pick(QColor(0x3F, 0x51, 0xB5));
        // Action button 0 cancels and button 1 confirms.
        dialog->actionButtons().at(k.ok ? 1 : 0)->click();
        settle(); // the dialog closes once faded out
        if (k.ok)
            EXPECT_EQ(c.surfaceTintLight(), std::optional<ArgbColor>(ArgbColor(0xFF3F51B5)));
        else
            EXPECT_EQ(c.surfaceTintLight(), k.before) << "cancel puts the old tint back";
        // Both picks land in the recent colours whether the dialog was cancelled or confirmed.
        EXPECT_GE(c.recentColors().size(), 2) << "picked colours become recent colours";
    }
    // A tap outside the picker counts as a cancel.
    c.setSurfaceTintLight(teal);
    rethemed();
    AlertDialog *dialog = tint->inkWell()->openDialog();
    settle();
    tint->inkWell()->picker()->pick(Qt::yellow);
    // A click at (2, 2) of the dialog falls outside the picker panel and is treated as a cancel,
    // so yellow is dropped and teal returns.
    click(dialog, QPoint(2, 2));
    settle();
    EXPECT_EQ(c.surfaceTintLight(), std::optional<ArgbColor>(teal));
    // The reset button clears the tint.
    rethemed();
    // The reset button clears the tint at once, without a `rethemed()` first.
    tint->resetButton()->click();
    EXPECT_FALSE(c.surfaceTintLight().has_value());
}

TEST_F(SettingScreenTest, AdaptiveResponseOffDisablesAdaptiveRadiusShowingOff)
{
    open();
    auto *adaptive
        = screen->findChild<SliderListTileReveal *>(QStringLiteral("globalAdaptiveRadius"));
    ASSERT_NE(adaptive, nullptr);
    ThemeController &c = settings.controller();
    // A stored adaptive radius of 20, so the cases show the enabled rows reveal it and the
    // disabled rows hide it.
    c.setDefaultRadiusAdaptive(20.0);
    struct Case
    {
        std::optional<AdaptiveResponse> response;
        bool enabled;
        const char *box;
    };
    // An unset response behaves like `off`: the row is disabled and labelled "default\nOFF". Both
    // `all` and `desktop` enable it and show the stored 20 dp.
    for (const Case &k : {Case {AdaptiveResponse::all, true, "20 dp"},
                          Case {AdaptiveResponse::off, false, "default\nOFF"},
                          Case {std::nullopt, false, "default\nOFF"},
                          Case {AdaptiveResponse::desktop, true, "20 dp"}}) {
        c.setAdaptiveResponseRadius(k.response);
        rethemed();
        EXPECT_EQ(adaptive->isEnabled(), k.enabled);
        EXPECT_EQ(adaptive->boxText(), QString::fromLatin1(k.box));
    }
    // Without component themes the disabled label is the Material default instead.
    c.setUseSubThemes(false);
    rethemed();
    EXPECT_EQ(adaptive->boxText(), QStringLiteral("default\nM3 values"));
}

TEST_F(SettingScreenTest, SliderRowCallsItsSetterWithTheSteppedValue)
{
    open();
    SliderListTileReveal *radius = slider(QStringLiteral("Global radius"));
    ASSERT_NE(radius, nullptr);
    radius->slider()->setValue(13); // one notch per dp above the default notch
    // Notch 0 is the default and notch 1 is 0 dp, so notch 13 maps to 13 − 1 = 12 dp.
    EXPECT_EQ(settings.controller().defaultRadius(), std::optional<double>(12.0));
    rethemed();
    EXPECT_EQ(radius->boxText(), QStringLiteral("12 dp"));
    // Returning to notch 0 stores no radius at all.
    radius->slider()->setValue(0);
    EXPECT_FALSE(settings.controller().defaultRadius().has_value());
}

TEST_F(SettingScreenTest, GlobalRadiusDefaultsReadAsEachRowWritesThem)
{
    open();
    settings.controller().setDefaultRadius(16.0);
    rethemed();
    // Radius rows that follow the global radius name it in their default label; the drawer's,
    // its indicator's and the outlined button's without a unit.
    QStringList shown;
    // Only rows whose box text names the global radius are collected; they come out as
    // "title=box".
    for (SliderListTileReveal *row : screen->findChildren<SliderListTileReveal *>())
        if (row->boxText().contains(QStringLiteral("global")))
            shown << row->titleText() + QLatin1Char('=') + row->boxText();
    // Both lists are sorted, so the order `findChildren` returns does not matter. Seven rows
    // follow the global 16, three of them without the dp unit.
    shown.sort();
    QStringList expected {
        "Border radius=default\nglobal 16 dp", "Indicator radius=default\nglobal 16",
        "Radius=default\nglobal 16",           "Radius=default\nglobal 16",
        "Radius=default\nglobal 16 dp",        "Radius=default\nglobal 16 dp",
        "Radius=default\nglobal 16 dp",
    };
    expected.sort();
    EXPECT_EQ(shown, expected);
}

} // namespace
