/*
 * Tests ThemeController against a real storage box in a temporary directory. The controller reads
 * every setting through the service on loadAll, and each change through a setter is stored,
 * announced through the changed signal and saved through the service, which RecordingThemeService
 * wraps to record the saved keys. ThemeSettingCatalogue gives descriptors that get and set any
 * setting by its storage key. The fixture's start builds the recorder, then the controller,
 * connects a counter, loads, and zeroes the counts, so each test sees only its own effects;
 * restart reopens the box to check what was persisted. Tests cover documented defaults, change
 * detection, null handling, a shared storage key, both resets, the seed-flag rule, the text-field
 * group, unpersisted preview state, the custom scheme and unreadable stored values.
 */
#include "tests/theme/theme_test_support.h"
#include "theme/adapters/setting_value_codec.h"
#include "theme/theme_controller.h"
#include "theme/theme_setting_catalogue.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace quillary;

namespace {

// A controller on a real box in a temporary directory, with its saves recorded.
class ThemeControllerTest : public ::testing::Test
{
protected:
    // Every test starts with a controller already loaded from the box.
    ThemeControllerTest() { start(); }

    void start()
    {
        // The old controller goes first, before the recorder it was built on is replaced.
        controller.reset();
        recorder = std::make_unique<RecordingThemeService>(box.service());
        controller = std::make_unique<ThemeController>(*recorder);
        // Connected before loadAll; the count is zeroed afterwards so the load's own notification
        // is not counted.
        QObject::connect(controller.get(), &ThemeController::changed, [this] { ++notifications; });
        controller->loadAll();
        notifications = 0;
        // Clears the record as well, so saves and savedKeys show only what the test itself causes.
        recorder->saves.clear();
    }

    // Ends the program and starts it again on the same directory.
    void restart()
    {
        // Tears down in order: controller, then recorder, and only then reopens the box under
        // them.
        controller.reset();
        recorder.reset();
        box.reopen();
        start();
    }

    // The value stored in the box under key, as a setting value.
    SettingValue stored(const char *key)
    {
        // A missing key and an unconvertible value both come back as null, so this cannot tell a
        // stored null from an absent one; inBox does that.
        return fromVessaValue(box.box().get(vessa::Key(key))).value_or(SettingValue {});
    }
    bool inBox(const char *key) { return box.box().containsKey(vessa::Key(key)); }

    // Looks up a descriptor by its storage key and records a failure if the catalogue has none.
    static const ThemeSettingDescriptor &setting(const char *key)
    {
        const auto *descriptor = ThemeSettingCatalogue::find(QLatin1String(key));
        EXPECT_NE(descriptor, nullptr) << key;
        return *descriptor;
    }

    // Declared first, so it is destroyed after the recorder and controller that use its service.
    TestBox box;
    std::unique_ptr<RecordingThemeService> recorder;
    std::unique_ptr<ThemeController> controller;
    int notifications = 0;
};

} // namespace

// A controller of its own, since the fixture's controller has already loaded and its count has
// been zeroed.
TEST_F(ThemeControllerTest, FreshBoxLoadsEveryDocumentedDefaultAndNotifiesOnce)
{
    // A controller of its own, to count the notification of loadAll itself.
    RecordingThemeService recording(box.service());
    ThemeController fresh(recording);
    int loaded = 0;
    QObject::connect(&fresh, &ThemeController::changed, [&] { ++loaded; });
    fresh.loadAll();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(recording.saves.empty());

    const auto documented = documentedSettings();
    // Every one of the 370 documented settings must exist in the catalogue and load with its
    // documented default.
    ASSERT_EQ(documented.size(), 370u);
    for (const auto &doc : documented) {
        const auto *descriptor = ThemeSettingCatalogue::find(doc.key);
        ASSERT_NE(descriptor, nullptr) << doc.key.toStdString();
        // The documented default is text, parsed with the setting's own type and compared through
        // describeSettingValue, so values compare by their printed form.
        const auto expected = parseSettingValue(*descriptor->type, doc.defaultValue.toStdString());
        ASSERT_TRUE(expected) << doc.key.toStdString();
        EXPECT_EQ(describeSettingValue(descriptor->get(fresh)), describeSettingValue(*expected))
            << doc.key.toStdString();
    }
    EXPECT_EQ(fresh.themeMode(), ThemeMode::system);
    EXPECT_EQ(fresh.usedScheme(), FlexScheme::materialBaseline);
    // Spot checks of defaults; platform and fakeIsWeb start null.
    EXPECT_EQ(fresh.schemeIndex(), 40);
    EXPECT_EQ(fresh.visualDensity(), VisualDensityEnum::comfortablePlatform);
    EXPECT_EQ(fresh.appBarStyleLight(), FlexAppBarStyle::primary);
    EXPECT_EQ(fresh.platform(), std::nullopt);
    EXPECT_EQ(fresh.fakeIsWeb(), std::nullopt);
}

TEST_F(ThemeControllerTest, UnchangedValueIsIgnoredAndAChangeNotifiesAndWritesOnce)
{
    // 10 is what blendLevelLight loads with, so setting it again is no change: no notification and
    // no save.
    controller->setBlendLevelLight(10);
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(recorder->saves.empty());

    // A real change notifies once and saves only its own key.
    controller->setBlendLevelLight(12);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(recorder->savedKeys(), QStringList {"blendLevelLight"});
    EXPECT_EQ(controller->blendLevelLight(), 12);
    // Flush moves the pending write into the box before stored reads it.
    box.service().flush();
    EXPECT_EQ(stored("blendLevelLight"), SettingValue {std::int64_t(12)});
}

TEST_F(ThemeControllerTest, SetterWithoutNotifyStillStoresAndWrites)
{
    // A false second argument suppresses the notification only; the value is still stored and
    // saved.
    controller->setThemeMode(ThemeMode::dark, false);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(controller->themeMode(), ThemeMode::dark);
    box.service().flush();
    EXPECT_EQ(stored("themeMode"), SettingValue {ThemeMode::dark});
}

TEST_F(ThemeControllerTest, NullIsWrittenForNullableSettingsOnly)
{
    // Set to true first, so clearing to null is a real change; null is then stored as an entry
    // with a null value.
    controller->setAppBarCenterTitle(true);
    controller->setAppBarCenterTitle(std::nullopt);
    EXPECT_EQ(controller->appBarCenterTitle(), std::nullopt);
    box.service().flush();
    ASSERT_TRUE(inBox("appBarCenterTitle"));
    EXPECT_EQ(stored("appBarCenterTitle"), SettingValue {});

    // The generic setter refuses null for a non-nullable setting.
    recorder->saves.clear();
    // The generic setter refuses null for a non-nullable setting: the value stays true and nothing
    // is saved.
    setting("alignedDropdown").set(*controller, SettingValue {}, true);
    EXPECT_TRUE(controller->alignedDropdown());
    EXPECT_TRUE(recorder->saves.empty());
    // The count of 2 comes from the two appBarCenterTitle changes; the refused set adds none.
    EXPECT_EQ(notifications, 2);
}

TEST_F(ThemeControllerTest, SnackBarActionColourLivesUnderTheBackgroundKey)
{
    // The action colour is saved under the snack bar background key.
    controller->setSnackBarActionSchemeColor(SchemeColor::primary);
    EXPECT_EQ(recorder->savedKeys(), QStringList {"snackBarBackgroundSchemeColor"});
    // After a restart the action colour is read back from that key, the background getter reads
    // null, and no key of the action colour's own name exists.
    restart();
    EXPECT_EQ(controller->snackBarActionSchemeColor(), SchemeColor::primary);
    EXPECT_EQ(controller->snackBarSchemeColor(), std::nullopt);
    EXPECT_FALSE(inBox("snackBarActionSchemeColor"));
}

TEST_F(ThemeControllerTest, SettingsSurviveARestart)
{
    // Changes settings of many types, including a null, a negative double, a colour with partial
    // alpha and a duration.
    controller->setUsedScheme(FlexScheme::shadZinc);
    controller->setThemeMode(ThemeMode::light);
    controller->setVisualDensity(std::nullopt);
    controller->setDefaultRadius(12.5);
    controller->setDynamicContrastLevel(-0.5);
    controller->setBlendLevelDark(33);
    controller->setUseMaterial3(false);
    controller->setInputDecoratorPrefixIconLightSchemeColor(SchemeColor::tertiary);
    controller->setAdaptiveResponseRadius(AdaptiveResponse::desktop);
    controller->setTabBarDividerColor(ArgbColor(0x80FF0000));
    controller->setCustomTertiaryDarkRef(ArgbColor(0xFF010203));
    controller->setSurfaceTintDark(ArgbColor(0xFFABCDEF));
    controller->setTooltipWaitDuration(500);
    // This colour is set through its catalogue descriptor, with notification.
    setting("customErrorDark").set(*controller, SettingValue {ArgbColor(0xFF330000)}, true);

    // Snapshots every catalogue setting as text; after the restart they are compared in the same
    // catalogue order.
    std::vector<std::string> before;
    for (const auto &s : ThemeSettingCatalogue::all())
        before.push_back(describeSettingValue(s.get(*controller)));
    restart();
    std::size_t i = 0;
    for (const auto &s : ThemeSettingCatalogue::all())
        EXPECT_EQ(describeSettingValue(s.get(*controller)), before[i++]) << s.key;
    EXPECT_EQ(controller->usedScheme(), FlexScheme::shadZinc);
    EXPECT_EQ(controller->visualDensity(), std::nullopt);
    EXPECT_EQ(controller->customErrorDark(), ArgbColor(0xFF330000));
}

TEST_F(ThemeControllerTest, ResetWritesExactlyTheChangedSettingsAndNotifiesOnce)
{
    // Twenty settings of every role that the reset covers, among them text-field ones.
    const char *changed[] = {"themeMode",
                             "visualDensity",
                             "usedScheme",
                             "schemeIndex",
                             "blendLevelLight",
                             "surfaceModeDark",
                             "useMaterial3",
                             "dynamicContrastLevel",
                             "defaultRadius",
                             "adaptiveRadius",
                             "inputDecoratorIsFilled",
                             "inputDecoratorBorderType",
                             "inputDecoratorPrefixIconSchemeColor",
                             "inputSelectionDarkOpacity",
                             "appBarStyleDark",
                             "snackBarBackgroundSchemeColor",
                             "tabBarDividerColor",
                             "navigationRailLabelType",
                             "tooltipShowDuration",
                             "surfaceTintLight"};
    // A set, so a key listed twice would show up as a size below 20.
    QSet<QString> changedKeys;
    for (const char *key : changed) {
        // Each key gets a value other than its default through the generic setter, so each saves
        // once: 20 saves in all.
        setting(key).set(*controller, nonDefaultValue(setting(key)), true);
        changedKeys << QLatin1String(key);
    }
    ASSERT_EQ(changedKeys.size(), 20);
    ASSERT_EQ(recorder->saves.size(), 20u);
    // Custom colours are not part of the reset.
    controller->setCustomPrimaryDarkRef(ArgbColor(0xFF111111));
    setting("customPrimaryLight").set(*controller, SettingValue {ArgbColor(0xFF222222)}, true);
    controller->setPlatform(TargetPlatform::iOS);
    controller->setFakeIsWeb(true);
    recorder->saves.clear();
    notifications = 0;

    // One notification for the whole reset, and only the 20 changed keys are written; settings
    // already at their defaults are not rewritten.
    controller->resetAllToDefaults();

    EXPECT_EQ(notifications, 1);
    const QStringList written = recorder->savedKeys();
    EXPECT_EQ(written.size(), 20);
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()), changedKeys);
    for (const char *key : changed)
        EXPECT_EQ(describeSettingValue(setting(key).get(*controller)),
                  describeSettingValue(setting(key).defaultValue))
            << key;
    EXPECT_EQ(controller->customPrimaryDarkRef(), ArgbColor(0xFF111111));
    EXPECT_EQ(controller->customPrimaryLight(), ArgbColor(0xFF222222));
    // The reset clears the platform preview as well, without writing anything for it.
    EXPECT_EQ(controller->platform(), std::nullopt);
    EXPECT_EQ(controller->fakeIsWeb(), std::nullopt);

    box.service().flush();
    EXPECT_EQ(stored("themeMode"), SettingValue {ThemeMode::system});
    // tabBarDividerColor defaults to null, and null is what the reset stores.
    EXPECT_EQ(stored("tabBarDividerColor"), SettingValue {});
}

TEST_F(ThemeControllerTest, ResetWithSeedFlagMakesDarkReferencesFollowLightColours)
{
    // Turns the seed flag on and changes the light primary, so the reset has a dark reference to
    // update.
    setting("customUsesDarkColorsForSeed").set(*controller, SettingValue {true}, true);
    setting("customPrimaryLight").set(*controller, SettingValue {ArgbColor(0xFF112233)}, true);
    recorder->saves.clear();
    notifications = 0;

    controller->resetAllToDefaults();

    EXPECT_EQ(notifications, 1);
    // Secondary and tertiary references already equal their light colours: nothing to write.
    EXPECT_EQ(recorder->savedKeys(),
              (QStringList {"customPrimaryDarkRef", "customUsesDarkColorsForSeed"}));
    EXPECT_EQ(controller->customPrimaryDarkRef(), ArgbColor(0xFF112233));
    EXPECT_FALSE(controller->customUsesDarkColorsForSeed());
    // The light custom colour keeps its value: the reset only copies it into the dark reference.
    EXPECT_EQ(controller->customPrimaryLight(), ArgbColor(0xFF112233));
}

TEST_F(ThemeControllerTest, SeedFlagRuleNeverNotifiesAndOnlyTurnsTheFlagOff)
{
    // The typed setter ignores true: the flag stays off and nothing is saved.
    controller->setCustomUsesDarkColorsForSeed(true);
    EXPECT_FALSE(controller->customUsesDarkColorsForSeed());
    EXPECT_TRUE(recorder->saves.empty());

    // The generic descriptor does turn the flag on, so the rule below has something to turn off;
    // the light colours are changed without notification.
    setting("customUsesDarkColorsForSeed").set(*controller, SettingValue {true}, false);
    setting("customSecondaryLight").set(*controller, SettingValue {ArgbColor(0xFF445566)}, false);
    setting("customTertiaryLight").set(*controller, SettingValue {ArgbColor(0xFF778899)}, false);
    // A dark reference that differs from its light colour, to be overwritten when the flag goes
    // off.
    controller->setCustomPrimaryDarkRef(ArgbColor(0xFF000001));
    recorder->saves.clear();

    // Turning the flag off copies each light colour into its dark reference, writes the three
    // references and then the flag, and notifies nothing even though no notify argument is given.
    controller->setCustomUsesDarkColorsForSeed(false);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(recorder->savedKeys(),
              (QStringList {"customPrimaryDarkRef", "customSecondaryDarkRef",
                            "customTertiaryDarkRef", "customUsesDarkColorsForSeed"}));
    EXPECT_EQ(controller->customPrimaryDarkRef(), controller->customPrimaryLight());
    EXPECT_EQ(controller->customSecondaryDarkRef(), ArgbColor(0xFF445566));
    EXPECT_EQ(controller->customTertiaryDarkRef(), ArgbColor(0xFF778899));

    recorder->saves.clear();
    // With the flag already off, a second call writes nothing.
    controller->setCustomUsesDarkColorsForSeed(false);
    EXPECT_TRUE(recorder->saves.empty());
}

TEST_F(ThemeControllerTest, TextFieldDefaultsRestoreTheTextFieldGroupSilently)
{
    // The group as documented: keys beginning with inputDecorator, inputCursor or
    // inputSelection, and adaptiveResponseInputDecoratorRadius.
    QSet<QString> group;
    // Builds the group from the documented key list by prefix, plus the one radius key, rather
    // than from the controller.
    for (const auto &doc : documentedSettings()) {
        if (doc.key.startsWith("inputDecorator") || doc.key.startsWith("inputCursor")
            || doc.key.startsWith("inputSelection")
            || doc.key == "adaptiveResponseInputDecoratorRadius")
            group << doc.key;
    }
    // The group has 33 keys; each is moved off its default.
    ASSERT_EQ(group.size(), 33);
    for (const auto &key : group)
        ThemeSettingCatalogue::find(key)->set(
            *controller, nonDefaultValue(*ThemeSettingCatalogue::find(key)), true);
    // A setting outside the group is changed too, to show that it is left alone.
    controller->setBlendLevelDark(20);
    recorder->saves.clear();
    notifications = 0;

    // Restores all 33 keys without notifying, writing each one once.
    controller->setTextFieldToDefaults();

    EXPECT_EQ(notifications, 0);
    const QStringList written = recorder->savedKeys();
    EXPECT_EQ(written.size(), 33);
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()), group);
    EXPECT_EQ(controller->blendLevelDark(), 20);
    EXPECT_EQ(controller->inputDecoratorBorderType(), FlexInputBorderType::outline);
    EXPECT_TRUE(controller->inputDecoratorUnfocusedHasBorder());
}

TEST_F(ThemeControllerTest, PlatformPreviewIsNeverPersisted)
{
    // Setting the same platform twice notifies once; fakeIsWeb with false notifies not at all, so
    // the count is 1.
    controller->setPlatform(TargetPlatform::iOS);
    controller->setPlatform(TargetPlatform::iOS);
    controller->setFakeIsWeb(true, false);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(controller->platform(), TargetPlatform::iOS);
    EXPECT_EQ(controller->fakeIsWeb(), true);

    // The reset clears both preview values and notifies once.
    controller->resetFakePlatform();
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(controller->platform(), std::nullopt);
    EXPECT_EQ(controller->fakeIsWeb(), std::nullopt);

    // Each of these three calls notifies, bringing the count to 4, and none of them saves.
    controller->setPlatform(TargetPlatform::macOS);
    controller->setLanguage();
    controller->setRecentColors({ArgbColor(0xFF000000), ArgbColor(0xFFFFFFFF)});
    EXPECT_EQ(notifications, 4);
    EXPECT_EQ(controller->recentColors().size(), 2);
    EXPECT_TRUE(recorder->saves.empty());
    box.service().flush();
    // The box holds no entries at all: neither the load nor any call here persisted anything.
    EXPECT_EQ(box.box().length(), 0u);

    // Loading again clears the platform preview, since it is not stored.
    controller->loadAll();
    EXPECT_EQ(controller->platform(), std::nullopt);
}

TEST_F(ThemeControllerTest, DarkReferenceSettersNeverNotify)
{
    // A dark reference setter saves its key but never notifies.
    controller->setCustomSecondaryDarkRef(ArgbColor(0xFF00FF00));
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(recorder->savedKeys(), QStringList {"customSecondaryDarkRef"});
}

TEST_F(ThemeControllerTest, CustomSchemeIsBuiltFromTheCustomColours)
{
    // The scheme is built from the current custom colours when customScheme is called, so a change
    // made without notification still shows in it.
    setting("customSecondaryContainerDark")
        .set(*controller, SettingValue {ArgbColor(0xFF0A0B0C)}, false);
    const CustomScheme scheme = controller->customScheme();
    EXPECT_EQ(scheme.name, "Custom");
    EXPECT_EQ(scheme.description, "Define a custom color scheme");
    EXPECT_EQ(scheme.light.primary, ArgbColor(0xFF004881));
    EXPECT_EQ(scheme.light.primaryReference, ArgbColor(0xFF004881));
    EXPECT_EQ(scheme.light.appBarColor, ArgbColor(0xFFFFDBCF));
    EXPECT_EQ(scheme.light.errorContainer, ArgbColor(0xFFFFDAD6));
    EXPECT_EQ(scheme.dark.primary, ArgbColor(0xFF9FC9FF));
    EXPECT_EQ(scheme.dark.tertiaryReference, ArgbColor(0xFF006875));
    // The dark app bar colour follows the dark secondary container set above.
    EXPECT_EQ(scheme.dark.secondaryContainer, ArgbColor(0xFF0A0B0C));
    EXPECT_EQ(scheme.dark.appBarColor, ArgbColor(0xFF0A0B0C));
    EXPECT_FALSE(scheme.dark.swapOnMaterial3);
}

TEST_F(ThemeControllerTest, UnreadableStoredValueFallsBackToItsDefaultOnLoad)
{
    // Writes straight to the service, past the controller: a bool where usedColors holds an int,
    // and an enum for the navigation bar behaviour.
    box.service().save(QStringLiteral("usedColors"), SettingValue {true});
    box.service().save(QStringLiteral("navigationBarLabelBehavior"),
                       SettingValue {NavigationDestinationLabelBehavior::alwaysHide});
    // Captures log lines from here on, so the messages of the reload are counted.
    LogCapture log;
    restart();
    // usedColors falls back to its default of 6.
    EXPECT_EQ(controller->usedColors(), 6);
    EXPECT_EQ(controller->navigationBarLabelBehavior(),
              NavigationDestinationLabelBehavior::alwaysHide);
    EXPECT_EQ(log.lines().size(), 4);
}
