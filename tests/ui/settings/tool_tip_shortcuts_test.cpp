// The theme tools name their keyboard shortcuts in their tooltips where the shortcuts work (the
// settings screen) and only there (the quick settings sheet has none), and the keys named do
// what the button does.

#include "core/localization.h"
#include "tests/ui/style/material_test_support.h"
#include "theme/theme_setting_history.h"
#include "ui/settings/screen/theme_tools_bar.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

class ToolTipShortcuts : public MaterialStyleTest
{
};

TEST_F(ToolTipShortcuts, UndoAndRedoNameTheirKeysOnlyWhereTheKeysWork)
{
    const struct
    {
        bool shortcuts;
        const char *button;
        // A pointer to the getter, so each row can pick the undo or redo button from a bar built
        // for that row.
        QPushButton *(ThemeToolsBar::*get)() const;
        const char *tip;
    } cases[] = {
        {true, "Undo", &ThemeToolsBar::undoButton, "Undo (Ctrl+Z)"},
        {true, "Redo", &ThemeToolsBar::redoButton, "Redo (Ctrl+Shift+Z)"},
        {false, "Undo", &ThemeToolsBar::undoButton, "Undo"},
        {false, "Redo", &ThemeToolsBar::redoButton, "Redo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.shortcuts ? " with keys" : " without keys"));
        // The second argument turns keyboard shortcuts on; only then does the tooltip add the keys
        // in parentheses.
        ThemeToolsBar bar(settings.controller(), c.shortcuts);
        EXPECT_EQ((bar.*c.get)()->toolTip(), QString::fromLatin1(c.tip));
    }
}

TEST_F(ToolTipShortcuts, TheKeysNamedInTheUndoTipUndo)
{
    QWidget window;
    auto *bar = new ThemeToolsBar(settings.controller(), true, &window);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // The window is made active and the bar focused before keys are sent, so the key events reach
    // a focused widget in the active window.
    QApplication::setActiveWindow(&window);
    bar->setFocus();
    QCoreApplication::processEvents();
    const int before = settings.controller().blendLevelLight();
    // A change of 7 gives the history one step to undo.
    settings.controller().setBlendLevelLight(before + 7);
    ASSERT_TRUE(settings.controller().history().canUndo());

    const QString tip = bar->undoButton()->toolTip();
    // The text between the first "(" and the final character is taken, e.g. "Undo (Ctrl+Z)" gives
    // "Ctrl+Z".
    const QString named = tip.mid(tip.indexOf(QLatin1Char('(')) + 1).chopped(1);
    // NativeText parses the keys the way they are shown to the user, and the count of 1 requires a
    // single key chord.
    const QKeySequence keys = QKeySequence::fromString(named, QKeySequence::NativeText);
    ASSERT_EQ(keys.count(), 1);
    QTest::keySequence(&window, keys);
    // The value is back where it started only if the keys named in the tooltip really undo.
    EXPECT_EQ(settings.controller().blendLevelLight(), before);
}

} // namespace
