/*
 * Tests the undo history of theme settings through a ThemeController on a real settings box. The
 * fixture swaps the history's clock for a number the test moves by hand, so that time decides
 * which changes join into one step. Each test makes changes through the controller and then undoes
 * and redoes them. It checks the controller's values, the value stored in the box and the count of
 * `changed` notifications. Groups, bursts, resets, imports, the step limit, dropped redo and a
 * dependent rule are each checked for being undone as whole steps.
 */
#include "tests/theme/theme_test_support.h"
#include "theme/adapters/setting_value_codec.h"
#include "theme/theme_controller.h"
#include "theme/theme_file.h"
#include "theme/theme_setting_catalogue.h"
#include "theme/theme_setting_history.h"

#include <gtest/gtest.h>

using namespace quillary;

namespace {

// A controller on a real box with the history on a clock the test moves.
class ThemeSettingHistoryTest : public ::testing::Test
{
protected:
    // Settings are loaded before the clock is installed. The lambda reads the `clock` member on
    // every call, so each `clock +=` in a test moves the history's time at once.
    ThemeSettingHistoryTest()
    {
        controller.loadAll();
        history().setClock([this] { return clock; });
        QObject::connect(&controller, &ThemeController::changed, [this] { ++notifications; });
    }

    ThemeSettingHistory &history() { return controller.history(); }
    SettingValue stored(const char *key)
    {
        // Reads straight from the box rather than the controller, so a test sees what was
        // persisted. A missing key, or one that does not decode, gives a default-constructed
        // SettingValue.
        return fromVessaValue(box.box().get(vessa::Key(key))).value_or(SettingValue {});
    }
    // A pause long enough to end a burst.
    void pause() { clock += ThemeSettingHistory::kBurstMilliseconds + 1; }

    TestBox box;
    ThemeController controller {box.service()};
    qint64 clock = 1000;
    int notifications = 0;
};

TEST_F(ThemeSettingHistoryTest, SliderDragIsOneStepWhateverItsPauses)
{
    // The pause after this change keeps 12 in a step of its own, before the group opens.
    controller.setBlendLevelLight(12);
    pause();
    history().beginGroup();
    // Each drag position is followed by a pause longer than a burst, yet all 18 changes (13 to 30)
    // stay inside the open group and make one step.
    for (int level = 13; level <= 30; ++level) {
        controller.setBlendLevelLight(level);
        pause();
    }
    history().endGroup();
    controller.setBlendLevelDark(3); // a later change after the drag is a step of its own
    history().undo();
    // Undoing the later change restores the loaded value, 10, and leaves the drag's result in
    // place.
    EXPECT_EQ(controller.blendLevelDark(), 10);
    EXPECT_EQ(controller.blendLevelLight(), 30);
    notifications = 0;
    history().undo();
    EXPECT_EQ(controller.blendLevelLight(), 12);
    // Undoing a whole group sends a single `changed` notification, not one per position.
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(stored("blendLevelLight"), SettingValue {std::int64_t(12)});
    history().redo();
    EXPECT_EQ(controller.blendLevelLight(), 30);
    EXPECT_EQ(stored("blendLevelLight"), SettingValue {std::int64_t(30)});
}

// Changes closer together than the burst time join; a pause starts a new step.
TEST_F(ThemeSettingHistoryTest, BurstsJoinAndPausesSeparate)
{
    controller.setThemeMode(ThemeMode::dark);
    // Each gap is one millisecond under the burst time. The three changes span 2 ×
    // kBurstMilliseconds − 2 in all, more than one burst, yet they join, so the gap is measured
    // from the previous change.
    clock += ThemeSettingHistory::kBurstMilliseconds - 1;
    controller.setUseSubThemes(false);
    clock += ThemeSettingHistory::kBurstMilliseconds - 1;
    controller.setThemeMode(ThemeMode::light);
    pause();
    controller.setBlendLevelLight(20);
    history().undo();
    EXPECT_EQ(controller.blendLevelLight(), 10);
    EXPECT_EQ(controller.themeMode(), ThemeMode::light);
    history().undo();
    // themeMode was set twice in the step, to dark and then to light; undo goes back to its value
    // before the step began.
    EXPECT_EQ(controller.themeMode(), ThemeMode::system) << "the first value of the step";
    EXPECT_TRUE(controller.useSubThemes());
    EXPECT_FALSE(history().canUndo());
    history().redo();
    EXPECT_EQ(controller.themeMode(), ThemeMode::light);
    EXPECT_FALSE(controller.useSubThemes());
}

// A reset and an import are one step each, even right after other changes.
TEST_F(ThemeSettingHistoryTest, ResetAndImportAreOneStepEach)
{
    controller.setBlendLevelLight(22);
    controller.setAppBarOpacityLight(0.5);
    // No pause separates the reset from the two changes before it, yet the reset is a step of its
    // own.
    controller.resetAllToDefaults();
    std::vector<ThemeSettingChange> imported;
    imported.push_back(
        {ThemeSettingCatalogue::find(QStringLiteral("themeMode")), SettingValue {ThemeMode::dark}});
    imported.push_back(
        {ThemeSettingCatalogue::find(QStringLiteral("cardBorderRadius")), SettingValue {7.5}});
    controller.applySettings(imported);
    controller.setBlendLevelDark(4);

    history().undo();
    EXPECT_EQ(controller.blendLevelDark(), 10);
    history().undo(); // the import
    EXPECT_EQ(controller.themeMode(), ThemeMode::system);
    EXPECT_EQ(controller.cardBorderRadius(), std::nullopt);
    history().undo(); // the reset
    EXPECT_EQ(controller.blendLevelLight(), 22);
    EXPECT_EQ(controller.appBarOpacityLight(), 0.5);
    EXPECT_EQ(stored("blendLevelLight"), SettingValue {std::int64_t(22)});
    history().redo();
    EXPECT_EQ(controller.blendLevelLight(), 10);
    history().redo();
    EXPECT_EQ(controller.cardBorderRadius(), 7.5);
    EXPECT_EQ(stored("themeMode"), SettingValue {ThemeMode::dark});
}

// A new change after undo drops what could be redone; the history holds a hundred steps.
TEST_F(ThemeSettingHistoryTest, NewChangeDropsRedoAndHundredStepsAreKept)
{
    // 120 changes, 11 through 130, each its own step. After 100 undos the level is 130 − 100 = 30.
    for (int level = 11; level <= 130; ++level) {
        controller.setBlendLevelLight(level);
        pause();
    }
    for (int i = 0; i < 100; ++i)
        history().undo();
    EXPECT_EQ(controller.blendLevelLight(), 30);
    EXPECT_TRUE(history().canRedo());
    // A new change while redo is possible empties the redo side.
    controller.setBlendLevelDark(1);
    EXPECT_FALSE(history().canRedo());
    history().undo();
    EXPECT_EQ(controller.blendLevelDark(), 10);
    EXPECT_EQ(controller.blendLevelLight(), 30);
}

// The seed flag's rule moves the dark reference colours; undo puts all of them back.
TEST_F(ThemeSettingHistoryTest, UndoOfTheSeedFlagRestoresTheReferenceColours)
{
    const auto *flag = ThemeSettingCatalogue::find(QStringLiteral("customUsesDarkColorsForSeed"));
    const auto *ref = ThemeSettingCatalogue::find(QStringLiteral("customPrimaryDarkRef"));
    std::vector<ThemeSettingChange> setup {{flag, SettingValue {true}},
                                           {ref, SettingValue {ArgbColor(0xFF112233)}}};
    controller.applySettings(setup);
    // Clears the setup so the only undoable step is the flag change below.
    history().clear();
    controller.setCustomUsesDarkColorsForSeed(false);
    // Turning the flag off makes the dark reference take the light primary colour. That second
    // change is part of the same step.
    EXPECT_EQ(controller.customPrimaryDarkRef(), controller.customPrimaryLight());
    history().undo();
    EXPECT_TRUE(controller.customUsesDarkColorsForSeed());
    EXPECT_EQ(controller.customPrimaryDarkRef(), ArgbColor(0xFF112233));
    history().redo();
    EXPECT_FALSE(controller.customUsesDarkColorsForSeed());
    EXPECT_EQ(controller.customPrimaryDarkRef(), controller.customPrimaryLight());
}

} // namespace
