/*
 * Exercises the settings row controls one at a time: rows whose info button reveals help, slider
 * rows with a default notch below their range, a switch row, the enum and colour-role popup menus,
 * the mock-web tile and the reset dialog. Each test builds its control, shows it offscreen and
 * drives it by calls, taps or synthetic input. It then checks both what the control shows and what
 * it reports through its change callback. Animations are waited out with settle, and the fixture
 * closes any popup a test left open before the base tear-down runs.
 */
#include "tests/ui/style/material_test_support.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/settings/controls/color_scheme_popup_menu.h"
#include "ui/settings/controls/enum_popup_menu.h"
#include "ui/settings/controls/info_button.h"
#include "ui/settings/controls/is_web_list_tile.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/settings/controls/reset_settings_dialog.h"
#include "ui/settings/controls/size_reveal.h"
#include "ui/settings/controls/slider_list_tile_reveal.h"
#include "ui/settings/controls/slider_value_box.h"
#include "ui/settings/controls/switch_list_tile_reveal.h"
#include "ui/style/value_indicator.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/material_switch.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <memory>

using namespace quillary;

namespace {

class SettingControlsTest : public MaterialStyleTest
{
protected:
    void TearDown() override
    {
        // ChoicePopup::openPopup gives the popup that is still open, if any, so it does not
        // outlive the test's control.
        if (ChoicePopup *open = ChoicePopup::openPopup())
            open->close();
        MaterialStyleTest::TearDown();
    }
};

TEST_F(SettingControlsTest, InfoButtonRevealsTheHelpAndHidesItAgain)
{
    ListTileReveal row;
    row.setTitle(QStringLiteral("Global radius"));
    row.setReveal(QStringLiteral("Help text.\n"));
    showOffscreen(&row, 400);
    const int closedHeight = row.height();
    ASSERT_TRUE(row.infoButton()->isVisible());
    EXPECT_FALSE(row.infoButton()->isChecked());

    row.infoButton()->click();
    // Half the reveal's duration lands mid-animation, where progress lies strictly between 0 and
    // 1.
    settle(SizeReveal::kDurationMs / 2);
    EXPECT_TRUE(row.revealArea()->progress() > 0.0 && row.revealArea()->progress() < 1.0)
        << "the help grows in over 200 ms";
    // Waiting a further 400 ms lets the reveal finish.
    settle(400);
    EXPECT_TRUE(row.isRevealShown());
    EXPECT_TRUE(row.infoButton()->isChecked()) << "filled icon while open";
    EXPECT_GT(row.sizeHint().height(), closedHeight);

    // Tapping the revealed help closes it.
    static_cast<ListTile *>(row.revealArea()->child())->tap();
    settle(400);
    EXPECT_FALSE(row.isOpen());
    EXPECT_EQ(row.revealArea()->progress(), 0.0);
    EXPECT_FALSE(row.revealArea()->child()->isVisible());
}

TEST_F(SettingControlsTest, DisabledRowHidesItsInfoButtonAndHelp)
{
    ListTileReveal row;
    row.setTitle(QStringLiteral("Standard width"));
    row.setReveal(QStringLiteral("Help.\n"));
    showOffscreen(&row, 400);
    row.setOpen(true);
    settle();
    ASSERT_TRUE(row.isRevealShown());
    // Disabling hides the info button and collapses the help at once.
    row.setEnabled(false);
    settle();
    EXPECT_FALSE(row.infoButton()->isVisible());
    EXPECT_FALSE(row.isRevealShown());
    EXPECT_EQ(row.revealArea()->progress(), 0.0);
    // Enabled again, the remembered open state shows the help again.
    row.setEnabled(true);
    settle();
    EXPECT_TRUE(row.isRevealShown());
    // A row without help has no info button.
    ListTileReveal plain;
    plain.setTitle(QStringLiteral("Drawer"));
    showOffscreen(&plain, 400);
    EXPECT_FALSE(plain.infoButton()->isVisible());
}

// The help row is only made on the first open, so it must take the last text, padding and density
// set before then, not the first ones.
TEST_F(SettingControlsTest, HelpMadeOnFirstOpenTakesTheTextPaddingAndDensityGivenBefore)
{
    ListTileReveal row;
    row.setTitle(QStringLiteral("Global radius"));
    row.setReveal(QStringLiteral("Old help.\n"));
    // The 30-pixel left padding moves the title, and the help has to start at the same x.
    row.setContentPadding(EdgePadding {30, 0, 10, 0});
    row.setRevealDense(false);
    row.setReveal(QStringLiteral("New help.\n"));
    showOffscreen(&row, 400);
    row.infoButton()->click();
    settle();
    ASSERT_TRUE(row.isRevealShown());
    auto *help = qobject_cast<ListTile *>(row.revealArea()->child());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isDense());
    auto *text = qobject_cast<QLabel *>(help->subtitle());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("New help.\n"));
    // The help starts where the row's title starts.
    EXPECT_EQ(text->mapTo(&row, QPoint()).x(), row.tile()->title()->mapTo(&row, QPoint()).x());
    // Later changes reach the help that is now made.
    row.setReveal(QStringLiteral("Third help.\n"));
    EXPECT_EQ(text->text(), QStringLiteral("Third help.\n"));
}

// Positions 1 to 101 carry the 101 values 0, 0.01 and so on up to 1, and position 0 below them is
// the default notch. valueScale 100 turns a value of 0.85 into the shown 85.
TEST_F(SettingControlsTest, SliderReportsSteppedValuesAndDefaultAtTheLowestNotch)
{
    SliderRowSetup setup;
    setup.min = 0;
    setup.max = 1;
    setup.divisions = 100;
    setup.valueScale = 100;
    setup.valueHeading = QStringLiteral("OPACITY");
    setup.valueUnit = QStringLiteral(" %");
    setup.valueDefaultLabel = QStringLiteral("100 %");
    SliderListTileReveal row(QStringLiteral("Opacity"), setup);
    std::vector<std::optional<double>> reported;
    row.setOnChanged([&](std::optional<double> v) { reported.push_back(v); });
    showOffscreen(&row, 500);
    EXPECT_EQ(row.slider()->minimum(), 0);
    // The maximum is divisions plus one, the extra step being the default notch.
    EXPECT_EQ(row.slider()->maximum(), 101);
    EXPECT_EQ(row.slider()->value(), 0) << "unset sits at the default notch";
    EXPECT_EQ(row.boxText(), QStringLiteral("default\n100 %"));

    // Position 86 is 85 steps of 0.01 above the minimum, so the value is 0.85.
    row.slider()->setValue(86); // as a drag would
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_TRUE(reported.back().has_value());
    EXPECT_DOUBLE_EQ(*reported.back(), 0.85);
    EXPECT_EQ(row.boxText(), QStringLiteral("85 %"));
    EXPECT_EQ(row.sliderLabel(), QStringLiteral("85"));
    EXPECT_EQ(row.valueBox()->heading(), QStringLiteral("OPACITY"));

    row.slider()->setValue(0);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FALSE(reported.back().has_value()) << "the default notch reports none";
    EXPECT_EQ(row.sliderLabel(), QStringLiteral("100 %"));
    EXPECT_EQ(row.boxText(), QStringLiteral("default\n100 %"));

    // The owner's value moves the slider without reporting back.
    row.setValue(0.5);
    // 0.5 is 50 steps of 0.01 up from 0, plus one for the notch: position 51.
    EXPECT_EQ(row.slider()->value(), 51);
    EXPECT_EQ(reported.size(), 2u);
}

// A range of 0 to 20 in 40 steps of 0.5, so the bubble shows the value with one decimal while the
// mouse is held.
TEST_F(SettingControlsTest, SliderShowsItsValueLabelWhileDragged)
{
    SliderRowSetup setup;
    setup.min = 0;
    setup.max = 20;
    setup.divisions = 40;
    setup.valueDecimals = 1;
    setup.valueHeading = QStringLiteral("ELEV");
    setup.valueDefaultLabel = QStringLiteral("0");
    SliderListTileReveal row(QStringLiteral("Elevation"), setup);
    showOffscreen(&row, 500);
    QSlider *slider = row.slider();
    const int y = slider->height() / 2;
    press(slider, QPoint(slider->width() / 2, y));
    ValueIndicator *bubble = ValueIndicator::shownFor(slider);
    ASSERT_NE(bubble, nullptr) << "a stepped slider shows its label while dragged";
    EXPECT_EQ(bubble->text(), row.sliderLabel());
    // Dragged to the right edge, the slider reaches its top position, the maximum of 20.
    move(slider, QPoint(slider->width() - 1, y));
    ASSERT_NE(ValueIndicator::shownFor(slider), nullptr);
    EXPECT_EQ(ValueIndicator::shownFor(slider)->text(), QStringLiteral("20.0"));
    // At the default notch the bubble reads the default label.
    move(slider, QPoint(0, y));
    ASSERT_NE(ValueIndicator::shownFor(slider), nullptr);
    EXPECT_EQ(ValueIndicator::shownFor(slider)->text(), QStringLiteral("0"));
    release(slider, QPoint(0, y));
    // Releasing the mouse takes the bubble away.
    EXPECT_EQ(ValueIndicator::shownFor(slider), nullptr);
}

// A range of 0.5 to 6 in 11 steps of 0.5.
TEST_F(SettingControlsTest, DisabledSliderSitsAtDefaultWithItsDisabledLabel)
{
    SliderRowSetup setup;
    setup.min = 0.5;
    setup.max = 6;
    setup.divisions = 11;
    setup.valueDecimals = 1;
    setup.valueUnit = QStringLiteral(" dp");
    setup.valueDefaultLabel = QStringLiteral("1 & 2 dp");
    setup.valueDefaultDisabledLabel = QStringLiteral("2 dp");
    SliderListTileReveal row(QStringLiteral("Thicker width"), setup);
    int reports = 0;
    row.setOnChanged([&](std::optional<double>) { ++reports; });
    // 2.5 is four steps above 0.5, so it sits at position 5 once the notch is counted.
    row.setValue(2.5);
    showOffscreen(&row, 500);
    EXPECT_EQ(row.boxText(), QStringLiteral("2.5 dp"));
    // Disabled, the row parks the slider on the default notch and shows the disabled default label
    // instead of the default one.
    row.setEnabled(false);
    EXPECT_EQ(row.slider()->value(), 0);
    EXPECT_EQ(row.boxText(), QStringLiteral("default\n2 dp"));
    EXPECT_EQ(row.sliderLabel(), QStringLiteral("2 dp"));
    EXPECT_EQ(reports, 0) << "moving to the default notch for display reports nothing";
    row.setEnabled(true);
    // Enabled again, the stored 2.5 puts the slider back at position 5.
    EXPECT_EQ(row.slider()->value(), 5);
}

TEST_F(SettingControlsTest, DisabledSwitchShowsOffAndReportsNothing)
{
    SwitchListTileReveal row(QStringLiteral("Background filled"));
    row.setReveal(QStringLiteral("Help.\n"));
    std::vector<bool> reported;
    row.setOnChanged([&](bool v) { reported.push_back(v); });
    row.setValue(true);
    showOffscreen(&row, 400);
    EXPECT_TRUE(row.switchButton()->isChecked());
    row.tile()->tap();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(reported.back()) << "a tap on the row flips the value";
    EXPECT_TRUE(row.switchButton()->isChecked()) << "shows the owner's value until it changes";

    // Disabled, the switch shows off whatever the value, and neither a tap on the row nor a click
    // on the switch reports anything.
    row.setEnabled(false);
    EXPECT_FALSE(row.switchButton()->isChecked());
    EXPECT_FALSE(row.infoButton()->isVisible());
    row.tile()->tap();
    row.switchButton()->click();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(SettingControlsTest, EnumPopupChoosesResponsesAndDefault)
{
    EnumPopupMenu menu;
    std::vector<EnumPopupMenu::Value> reported;
    menu.setOnChanged([&](EnumPopupMenu::Value v) { reported.push_back(v); });
    showOffscreen(&menu, 500);
    // Unset, the menu shows the default entry's text.
    EXPECT_EQ(menu.subtitleText(), QStringLiteral("Default (Off)"));

    menu.setValue(AdaptiveResponse::desktop);
    EXPECT_EQ(menu.subtitleText(), QStringLiteral("Desktops and their web usage"));
    ChoicePopup *popup = menu.openMenu();
    ASSERT_NE(popup, nullptr);
    // Nine entries: the default at 0, then each response at its enum position plus one. Choosing
    // entry 3 gives apple, so apple is enum position 2.
    EXPECT_EQ(popup->count(), 9);
    EXPECT_EQ(popup->currentIndex(), 1 + enumPosition(AdaptiveResponse::desktop));
    popup->choose(3);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.back(), AdaptiveResponse::apple);

    popup = menu.openMenu();
    ASSERT_NE(popup, nullptr);
    // Entry 0 reports an empty value rather than any response.
    popup->choose(0);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FALSE(reported.back().has_value());

    // Disabled: shows the given label, opens nothing.
    menu.setLabel(QStringLiteral("Global (All platforms)"));
    menu.setEnabled(false);
    EXPECT_EQ(menu.subtitleText(), QStringLiteral("Global (All platforms)"));
    EXPECT_EQ(menu.openMenu(), nullptr);
}

TEST_F(SettingControlsTest, ColorRoleDefaultEntryReportsNoneAndShowsTheDefaultText)
{
    ColorSchemePopupMenu row(QStringLiteral("Background color"));
    ColorRoleLabels labels;
    labels.defaultLabel = QStringLiteral("surfaceContainerLow");
    labels.defaultDisabledLabelM2 = QStringLiteral("canvasColor");
    row.setLabels(labels);
    ColorSchemePopupMenu::Value stored = SchemeColor::tertiary;
    // The callback stores the choice and writes it back, so the row's subtitle and icon follow
    // what was chosen.
    row.setOnChanged([&](ColorSchemePopupMenu::Value v) {
        stored = v;
        row.setValue(v);
    });
    row.setValue(stored);
    showOffscreen(&row, 500);
    EXPECT_EQ(row.subtitleText(), QStringLiteral("tertiary"));
    // A chosen colour shows the palette icon; the default entry shows the texture icon.
    EXPECT_EQ(row.swatch()->shownIconName(), QStringLiteral("palette"));

    ChoicePopup *popup = row.openMenu();
    ASSERT_NE(popup, nullptr);
    // Fifty entries: the default at 0 and 49 colour roles, the last of which is transparent.
    EXPECT_EQ(popup->count(), 50);
    EXPECT_EQ(popup->currentIndex(), 1 + enumPosition(SchemeColor::tertiary));
    popup->choose(0);
    EXPECT_FALSE(stored.has_value());
    // The default text puts defaultLabel in parentheses after the word default.
    EXPECT_EQ(row.subtitleText(), QStringLiteral("default (surfaceContainerLow)"));
    EXPECT_EQ(row.swatch()->shownIconName(), QStringLiteral("texture"));

    popup = row.openMenu();
    popup->choose(49);
    EXPECT_EQ(stored, SchemeColor::transparent);
}

TEST_F(SettingControlsTest, MockWebCyclesThroughFalseAndTrueBackToNone)
{
    ThemeController &c = settings.controller();
    // Each tap writes straight to the controller, cycling fakeIsWeb from unset to false, then
    // true, then unset again.
    IsWebListTile row(c);
    showOffscreen(&row, 600);
    ASSERT_FALSE(c.fakeIsWeb().has_value());
    row.tile()->tap();
    EXPECT_EQ(c.fakeIsWeb(), std::optional<bool>(false));
    row.tile()->tap();
    EXPECT_EQ(c.fakeIsWeb(), std::optional<bool>(true));
    row.tile()->tap();
    EXPECT_FALSE(c.fakeIsWeb().has_value());
}

TEST_F(SettingControlsTest, ResetDialogCompletesWithTheChosenAction)
{
    QWidget window;
    showOffscreen(&window, 800);
    window.resize(800, 600);
    // Runs Cancel, Reset and an Escape dismissal in turn; only Reset completes with true.
    struct Case
    {
        int action; // index of the action pressed, -1 for a dismissal
        bool expected;
    };
    for (const Case &k : {Case {0, false}, Case {1, true}, Case {-1, false}}) {
        // A fresh result for each case, captured by reference so the callback can fill it.
        std::optional<bool> result;
        AlertDialog *dialog = ResetSettingsDialog::open(&window, [&](bool r) { result = r; });
        settle(); // the opening fade
        ASSERT_EQ(dialog->title(), QStringLiteral("Reset Theme Settings"));
        ASSERT_EQ(dialog->actionButtons().size(), 2);
        EXPECT_EQ(dialog->actionButtons().at(0)->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(dialog->actionButtons().at(1)->text(), QStringLiteral("Reset"));
        if (k.action >= 0)
            dialog->actionButtons().at(k.action)->click();
        else
            key(dialog, Qt::Key_Escape);
        EXPECT_FALSE(result.has_value()) << "no result before the dialog has faded out";
        // Settling lets the closing fade finish, after which the callback has run.
        settle();
        ASSERT_TRUE(result.has_value()) << "action " << k.action;
        EXPECT_EQ(*result, k.expected) << "action " << k.action;
    }
}

} // namespace
