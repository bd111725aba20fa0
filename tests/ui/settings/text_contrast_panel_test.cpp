// The text contrast panel of the settings screen: figures of both theme modes, flags on the
// failing pairs, and "Raise contrast" bringing every pair to 4.5:1 as one undo step.

#include "core/localization.h"
#include "tests/ui/style/material_test_support.h"
#include "theme/data/text_contrast.h"
#include "theme/theme_setting_history.h"
#include "ui/settings/screen/setting_screen.h"
#include "ui/settings/screen/text_contrast_panel.h"
#include "ui/widgets/material/themed_label.h"

#include <QPushButton>
#include <algorithm>

using namespace quillary;

namespace {

class TextContrastPanelTest : public MaterialStyleTest
{
protected:
    void TearDown() override
    {
        screen.reset();
        MaterialStyleTest::TearDown();
    }
    void open()
    {
        screen = std::make_unique<SettingScreen>(settings.controller());
        screen->setAttribute(Qt::WA_DontShowOnScreen);
        screen->resize(1440, 900);
        screen->show();
        settle();
        panel = screen->findChild<TextContrastPanel *>();
        ASSERT_NE(panel, nullptr);
    }
    // The shown figure of each pair matches the report, and failing pairs carry the flag.
    void expectShows(const TextContrastReport &report)
    {
        const QString below = trKey("themeTools.contrastBelow");
        for (const bool dark : {false, true}) {
            const auto &pairs = dark ? report.dark : report.light;
            const auto &labels = panel->figures(dark);
            ASSERT_EQ(labels.size(), pairs.size());
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                const QString text = labels[i]->text();
                // A failing ratio is never shown as 4.50.
                const double shown
                    = pairs[i].passes() ? pairs[i].ratio : std::min(pairs[i].ratio, 4.49);
                EXPECT_TRUE(text.startsWith(QString::number(shown, 'f', 2) + ":1"))
                    << text.toStdString();
                EXPECT_EQ(text.contains(below), !pairs[i].passes()) << text.toStdString();
            }
        }
    }

    std::unique_ptr<SettingScreen> screen;
    TextContrastPanel *panel = nullptr;
};

TEST_F(TextContrastPanelTest, DefaultSchemeShowsFiguresWithoutWarning)
{
    open();
    const TextContrastReport report = textContrastReport(settings.controller());
    ASSERT_TRUE(report.allPass());
    expectShows(report);
    // onPrimary on primary of the default light scheme: white on 0xFF6750A4.
    EXPECT_EQ(panel->figures(false).front()->text(), QStringLiteral("6.44:1"));
    EXPECT_EQ(panel->summary()->text(), trKey("themeTools.contrastAllPass"));
    EXPECT_TRUE(panel->fixButton()->isHidden());
}

// A change that breaks a pair is flagged after the burst of changes; the button mends it in one
// undoable step, and undo brings the flag back.
TEST_F(TextContrastPanelTest, FlagsFailingPairsAndRaisesContrast)
{
    open();
    settings.set({{"useKeyColors", "false"}, {"schemeIndex", "10"}});
    settings.set({{"blendLevelDark", "40"}});
    settle();
    const TextContrastReport failing = textContrastReport(settings.controller());
    ASSERT_FALSE(failing.allPass());
    expectShows(failing);
    EXPECT_NE(panel->summary()->text(), trKey("themeTools.contrastAllPass"));
    QPushButton *fix = panel->fixButton();
    ASSERT_TRUE(fix->isVisibleTo(panel));
    EXPECT_EQ(fix->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(fix->accessibleName(), trKey("themeTools.contrastFix"));

    settings.controller().history().clear();
    fix->click();
    settle();
    const TextContrastReport mended = textContrastReport(settings.controller());
    EXPECT_TRUE(mended.allPass());
    expectShows(mended);
    EXPECT_TRUE(fix->isHidden());

    settings.controller().history().undo();
    settle();
    EXPECT_EQ(textContrastReport(settings.controller()), failing);
    expectShows(failing);
}

} // namespace
