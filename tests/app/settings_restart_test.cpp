// A dozen settings changed on the theme settings screen by simulated input come back after a
// restart through the real start-up on the same data directory: the same light and dark themes.

#include "app/startup.h"
#include "app/startup_prompt.h"
#include "core/app_data_dir.h"
#include "core/service_locator.h"
#include "theme/data/theme_builders.h"
#include "theme/data/theme_json.h"
#include "theme/theme_controller.h"
#include "theme/theme_service_vessa.h"
#include "ui/settings/controls/slider_list_tile_reveal.h"
#include "ui/settings/controls/switch_list_tile_reveal.h"
#include "ui/settings/screen/setting_screen.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/material_switch.h"

#include <QApplication>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vessa/vessa.h>

namespace {

// A prompt that answers yes to offerDefaults and does nothing for the other two calls, so no
// dialog waits on a user during either start-up.
class QuietPrompt : public StartupPrompt
{
public:
    void showAlreadyRunning() override { }
    bool offerDefaults(const QString &, const QString &, const QString &) override { return true; }
    void showFatal(const QString &) override { }
};

// Builds the light and dark themes from the current ThemeController and serializes them as JSON
// bytes, so two states compare byte for byte. It reads the controller through serviceLocator, so
// dependencies must be initialized first.
QByteArray currentThemes()
{
    const quillary::ThemePair pair
        = quillary::buildThemePair(serviceLocator.get<ThemeController>());
    return quillary::themePairToJson(pair.light, pair.dark);
}

TEST(SettingsRestart, ChangesMadeOnTheSettingsScreenComeBack)
{
    QTemporaryDir dir;
    overrideAppDataDir(dir.path());
    QuietPrompt prompt;
    vessa::VessaImpl engine;
    ASSERT_TRUE(Startup::initDependencies(prompt, &engine));
    const QByteArray defaults = currentThemes();
    // The rows read the theme in effect: install the one of these settings.
    Theme::setCurrent(quillary::buildThemePair(serviceLocator.get<ThemeController>()).light,
                      Theme::Transition::None);
    int changed = 0;
    {
        SettingScreen screen;
        screen.resize(1440, 900);
        screen.show();
        QCoreApplication::processEvents();
        // Six switches flipped and six sliders moved by the keyboard.
        int switches = 0;
        // Counts only rows whose value really changed after Space. Disabled rows and rows with a
        // hidden switch are skipped, and nothing more is counted after six.
        for (SwitchListTileReveal *row : screen.findChildren<SwitchListTileReveal *>()) {
            if (switches == 6 || !row->isEnabled() || !row->switchButton()->isVisible())
                continue;
            const bool before = row->value();
            row->switchButton()->setFocus();
            QTest::keyClick(row->switchButton(), Qt::Key_Space);
            QCoreApplication::processEvents();
            if (row->value() != before)
                ++switches;
        }
        int sliders = 0;
        for (SliderListTileReveal *row : screen.findChildren<SliderListTileReveal *>()) {
            if (sliders == 6 || !row->isEnabled() || !row->slider()->isVisible())
                continue;
            const std::optional<double> before = row->value();
            row->slider()->setFocus();
            QTest::keyClick(row->slider(), Qt::Key_PageUp);
            QCoreApplication::processEvents();
            // At the maximum, PageUp leaves the value as it was, so PageDown is tried instead to
            // get a change.
            if (row->value() == before) { // already at the top
                QTest::keyClick(row->slider(), Qt::Key_PageDown);
                QCoreApplication::processEvents();
            }
            if (row->value() != before)
                ++sliders;
        }
        changed = switches + sliders;
    }
    // Exactly twelve are required, so a screen with fewer than six changeable rows of either kind
    // fails here.
    ASSERT_EQ(changed, 12);
    const QByteArray chosen = currentThemes();
    ASSERT_NE(chosen, defaults);

    // The theme service is flushed, the locator reset and the box closed before the second
    // start-up, so the second start-up reads from the same data directory what the first one
    // stored.
    dynamic_cast<ThemeServiceVessa &>(serviceLocator.get<ThemeService>()).flush();
    serviceLocator.reset();
    engine.box("corvello_dashboard")->close().get();

    // A fresh engine goes through the real start-up again on the overridden data directory. Its
    // themes must equal the chosen ones, not the defaults.
    vessa::VessaImpl restarted;
    ASSERT_TRUE(Startup::initDependencies(prompt, &restarted));
    EXPECT_EQ(currentThemes(), chosen);
    serviceLocator.reset();
}

} // namespace
