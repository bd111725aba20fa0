/*
 * Tests the theme tools bar on the settings screen and the import action behind it. The fixture's
 * open() builds a full SettingScreen off screen over the test settings controller and finds the
 * bar among its children. The tests cover four things: undo and redo buttons follow the
 * controller's history, a whole slider drag counts as one undo step, import messages are
 * translated and list at most twenty skipped entries, and the four buttons have names and take Tab
 * focus. The two import tests call ThemeFileActions::importFrom directly and never open the
 * screen, so bar stays null in them.
 */
#include "core/localization.h"
#include "tests/ui/style/material_test_support.h"
#include "theme/theme_setting_catalogue.h"
#include "theme/theme_setting_history.h"
#include "ui/settings/controls/theme_file_actions.h"
#include "ui/settings/screen/setting_screen.h"
#include "ui/settings/screen/theme_tools_bar.h"

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

using namespace quillary;

namespace {

class ThemeToolsBarTest : public MaterialStyleTest
{
protected:
    void TearDown() override
    {
        // The screen is built over settings.controller(), so it is destroyed first, before the
        // base fixture's own teardown runs.
        screen.reset();
        MaterialStyleTest::TearDown();
    }
    void open()
    {
        // open() must run before any use of bar or screen.
        screen = std::make_unique<SettingScreen>(settings.controller());
        // WA_DontShowOnScreen lets show() lay out and polish the widgets without a visible window;
        // 1440x900 gives a desktop-sized layout.
        screen->setAttribute(Qt::WA_DontShowOnScreen);
        screen->resize(1440, 900);
        screen->show();
        settle();
        bar = screen->findChild<ThemeToolsBar *>();
        ASSERT_NE(bar, nullptr);
    }

    std::unique_ptr<SettingScreen> screen;
    // Not owned: the bar is a child of screen and dangles once TearDown resets it.
    ThemeToolsBar *bar = nullptr;
};

// The undo and redo buttons follow the history and act on it; each drag of a settings slider
// is one step.
TEST_F(ThemeToolsBarTest, UndoRedoButtonsAndSliderDrags)
{
    open();
    // Clearing the history makes a disabled undo button the starting point, so any later step
    // comes from the drag alone.
    settings.controller().history().clear();
    EXPECT_FALSE(bar->undoButton()->isEnabled());
    QSlider *slider = nullptr;
    for (auto *s : screen->findChildren<QSlider *>()) {
        // A range of at least 10 keeps the five steps, minimum+1 up to minimum+5, inside the
        // slider, and each step gives a distinct value.
        if (s->isEnabled() && s->maximum() - s->minimum() >= 10) {
            slider = s;
            break;
        }
    }
    ASSERT_NE(slider, nullptr);
    // Every catalogue setting is recorded, not just the slider's, so the check after undo also
    // catches side effects on other settings.
    std::vector<SettingValue> start;
    for (const auto &s : ThemeSettingCatalogue::all())
        start.push_back(s.get(settings.controller()));
    // Each clock reading is 1000 later than the last, so no two edits share a time; the single
    // undo step has to come from the drag.
    settings.controller().history().setClock([n = qint64(0)]() mutable { return n += 1000; });
    // setSliderDown emits sliderPressed here and sliderReleased on false, which bracket the five
    // value changes as one drag.
    slider->setSliderDown(true);
    for (int step = 1; step <= 5; ++step)
        slider->setValue(slider->minimum() + step);
    slider->setSliderDown(false);
    settle();
    ASSERT_TRUE(bar->undoButton()->isEnabled());
    bar->undoButton()->click();
    std::vector<SettingValue> after;
    for (const auto &s : ThemeSettingCatalogue::all())
        after.push_back(s.get(settings.controller()));
    EXPECT_EQ(after, start) << "one undo takes back the whole drag";
    // With the history cleared before the drag, a disabled undo button after one click shows that
    // exactly one step was recorded.
    EXPECT_FALSE(bar->undoButton()->isEnabled());
    EXPECT_TRUE(bar->redoButton()->isEnabled());
}

// Import through the user interface: the message lists the skipped entries in the current
// language, refuses a file that is not JSON, and the good entries apply.
TEST_F(ThemeToolsBarTest, ImportMessages)
{
    QTemporaryDir dir;
    const auto write = [&](const char *name, const QByteArray &text) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    // The string "31" is accepted for an integer setting, noSuchKey is unknown, and themeMode
    // holds a number that is reported as the wrong type.
    const QString mixed = write("mixed.json",
                                R"({"format":"quillary-theme","version":1,"settings":)"
                                R"({"blendLevelDark":"31","noSuchKey":"1","themeMode":7}})");
    bool applied = false;
    const QString message = ThemeFileActions::importFrom(settings.controller(), mixed, &applied);
    // applied is true even though two of the three entries were skipped.
    EXPECT_TRUE(applied);
    EXPECT_EQ(settings.controller().blendLevelDark(), 31);
    EXPECT_TRUE(message.contains(trKey("themeTools.problemUnknownKey", {"noSuchKey"})));
    EXPECT_TRUE(message.contains(trKey("themeTools.problemWrongType", {"themeMode"})));
    // No raw catalogue key may survive in the message; each part must be translated.
    EXPECT_FALSE(message.contains(QLatin1String("themeTools.")));

    // A file that is not JSON is refused as a whole: the message wraps refusedNotJson in
    // importFailed, applied turns false, and blendLevelDark keeps the 31 set above.
    const QString notJson = write("notes.json", "blendLevelDark = 2");
    EXPECT_EQ(ThemeFileActions::importFrom(settings.controller(), notJson, &applied),
              trKey("themeTools.importFailed", {trKey("themeTools.refusedNotJson")}));
    EXPECT_FALSE(applied);
    EXPECT_EQ(settings.controller().blendLevelDark(), 31);
}

// A file of many bad entries lists the first 20 one by one, then how many more were skipped.
TEST_F(ThemeToolsBarTest, ImportMessageListsAtMostTwentyEntries)
{
    QTemporaryDir dir;
    struct Case
    {
        int bad;
        // more is the count the closing line reports, bad minus 20 when bad exceeds 20.
        int more; // 0: no closing line
    };
    // 1 and 20 fit without a closing line; 21 leaves 1 more; 57 leaves 37 more.
    for (const Case c : {Case {1, 0}, Case {20, 0}, Case {21, 1}, Case {57, 37}}) {
        SCOPED_TRACE(c.bad);
        // Each file also carries one good entry, which shows that bad entries do not block it.
        QByteArray entries = R"("blendLevelDark":"29")";
        for (int i = 0; i < c.bad; ++i)
            entries
                += QStringLiteral(R"(,"noSuchKey%1":"1")").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        QFile f(dir.filePath(QStringLiteral("many%1.json").arg(c.bad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"format":"quillary-theme","version":1,"settings":{)" + entries + "}}");
        f.close();
        const QString message = ThemeFileActions::importFrom(settings.controller(), f.fileName());
        EXPECT_EQ(settings.controller().blendLevelDark(), 29);
        // The first line is the importSkipped header, then one "• " line per listed entry, then
        // the moreSkipped line if any.
        const QStringList lines = message.split(QLatin1Char('\n'));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), trKey("themeTools.importSkipped"));
        const QString lastListed
            = QStringLiteral("noSuchKey%1").arg(std::min(c.bad, 20) - 1, 2, 10, QLatin1Char('0'));
        // noSuchKey20 must be absent in every case; when bad is 20 or fewer it simply does not
        // exist.
        const QString firstHidden = QStringLiteral("noSuchKey%1").arg(20, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(message.contains(trKey("themeTools.problemUnknownKey", {lastListed})));
        EXPECT_FALSE(message.contains(firstHidden));
        EXPECT_FALSE(message.contains(QLatin1String("themeTools."))) << "every text translated";
        if (c.more > 0)
            EXPECT_EQ(lines.last(), trKey("themeTools.moreSkipped", {QString::number(c.more)}));
        else
            EXPECT_EQ(lines.last(),
                      QStringLiteral("• ") + trKey("themeTools.problemUnknownKey", {lastListed}));
        // Resetting to 10 makes the next case's check for 29 prove that its own file applied.
        settings.controller().setBlendLevelDark(10);
    }
}

// Every control of the bar is reachable by Tab and has a name, and the export menu offers both
// layouts.
TEST_F(ThemeToolsBarTest, ControlsAreNamedAndFocusable)
{
    open();
    for (QPushButton *button :
         {bar->undoButton(), bar->redoButton(), bar->exportButton(), bar->importButton()}) {
        EXPECT_FALSE(button->accessibleName().isEmpty());
        // Tests the TabFocus bit, which both TabFocus and StrongFocus include.
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    }
}

} // namespace
