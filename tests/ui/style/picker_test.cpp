// Date and time pickers: keyboard and pointer selection, results, and their theme's look.

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/material/date_picker_modes.h"
#include "ui/widgets/material/time_picker.h"
#include "ui/widgets/samples/picker_dialog_showcases.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Fixture for the picker dialog tests, on top of the material style setup it inherits. host() puts
// a showcase into an active offscreen window so that clicks and key clicks reach the dialog the
// showcase opens. dump() saves a screenshot only when asked to.
class Pickers : public MaterialStyleTest
{
protected:
    // Reparents content into a new window with a vertical layout, shows it offscreen and sizes it
    // to 640 by 720. The caller owns the returned window, and through it the content, which goes
    // when the window does.
    std::unique_ptr<QWidget> host(QWidget *content)
    {
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        content->setParent(window.get());
        layout->addWidget(content);
        showOffscreen(window.get(), 640);
        window->resize(640, 720);
        // The window must be the active one, or focus and the key clicks sent to the grid, the
        // year grid and the panel would not take effect.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // Lets the show, resize and activation events run before the test starts clicking.
        QCoreApplication::processEvents();
        return window;
    }
    // Saves a PNG of w, named name plus ".png", into the directory given by QUILLARY_UI_DUMP. With
    // the variable unset or empty nothing is written, so plain test runs leave no files behind.
    static void dump(QWidget *w, const QString &name)
    {
        const QString dir = qEnvironmentVariable("QUILLARY_UI_DUMP");
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
};
} // namespace

TEST_F(Pickers, DatePickerMovesByKeyboardAndReturnsTheDateOnOk)
{
    auto *sample = new DatePickerDialogShowcase();
    // The showcase becomes a child of the hosting window, which deletes it at the end of the test.
    auto window = host(sample);
    QTest::mouseClick(sample->showButton(), Qt::LeftButton);
    settle(); // the opening fade
    // The show button creates the dialog, so it is looked up under the window only after the click
    // and the fade.
    auto *dialog = window->findChild<AlertDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->surfaceKind(), AlertDialog::Surface::datePicker);
    auto *grid = dialog->findChild<CalendarMonthView *>();
    ASSERT_NE(grid, nullptr);
    // A fixed start of 14 March 2026 gives the keyboard steps below known results.
    grid->setSelectedDate(QDate(2026, 3, 14));
    dump(window.get(), QStringLiteral("date_picker"));
    // Right moves one day, to the 15th, and Down moves one week, to the 22nd.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->selectedDate(), QDate(2026, 3, 22));
    // PageDown moves one month and keeps the day, so 22 March becomes 22 April, and the shown
    // month follows to 1 April.
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->selectedDate(), QDate(2026, 4, 22));
    EXPECT_EQ(grid->month(), QDate(2026, 4, 1));
    // A click on a day chooses it.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->dayRect(QDate(2026, 4, 9)).center());
    EXPECT_EQ(grid->selectedDate(), QDate(2026, 4, 9));
    // The second action button confirms. The result is the day picked by the click, not the one
    // reached by the keyboard.
    QTest::mouseClick(dialog->actionButtons().at(1), Qt::LeftButton);
    settle(); // the result comes once the dialog has faded out
    EXPECT_EQ(sample->lastResult(), std::optional<QDate>(QDate(2026, 4, 9)));

    // Runs pending deferred deletions so that a dialog scheduled for deletion is gone and
    // findChild below finds only the newly opened one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(sample->showButton(), Qt::LeftButton);
    settle();
    dialog = window->findChild<AlertDialog *>();
    ASSERT_NE(dialog, nullptr);
    // Escape goes to whichever widget holds focus in the dialog. Cancelling replaces the earlier
    // date with no result.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(sample->lastResult(), std::nullopt);
}

TEST_F(Pickers, DatePickerYearAndInputModes)
{
    auto *sample = new DatePickerDialogShowcase();
    auto window = host(sample);
    QTest::mouseClick(sample->showButton(), Qt::LeftButton);
    settle(); // the opening fade
    auto *dialog = window->findChild<AlertDialog *>();
    ASSERT_NE(dialog, nullptr);
    auto *grid = dialog->findChild<CalendarMonthView *>();
    // Starting from 14 March 2026 makes the year grid open on 2026.
    grid->setSelectedDate(QDate(2026, 3, 14));
    // The month button opens the years; choosing one keeps the month.
    auto *monthButton = [&] {
        // Finds the header button by its accessible name. The static_cast gives the fallback the
        // same pointer type as a match, so the lambda's return type can be deduced.
        for (auto *b : dialog->findChildren<QToolButton *>())
            if (b->accessibleName() == QLatin1String("Select year"))
                return b;
        return static_cast<QToolButton *>(nullptr);
    }();
    ASSERT_NE(monthButton, nullptr);
    QTest::mouseClick(monthButton, Qt::LeftButton);
    auto *years = dialog->findChild<YearGrid *>();
    ASSERT_NE(years, nullptr);
    ASSERT_TRUE(years->isVisible());
    dump(window.get(), QStringLiteral("date_picker_years"));
    EXPECT_EQ(years->year(), 2026);
    // Left steps back one year, to 2025, and Return picks it and closes the grid. The shown month
    // stays March, now of 2025.
    QTest::keyClick(years, Qt::Key_Left);
    QTest::keyClick(years, Qt::Key_Return);
    EXPECT_FALSE(years->isVisible());
    EXPECT_EQ(grid->month(), QDate(2025, 3, 1));

    // Input mode: a bad entry keeps the dialog open with an error, a good one is the result.
    auto *entry = dialog->findChild<DateEntryField *>();
    ASSERT_NE(entry, nullptr);
    QToolButton *modeButton = nullptr;
    // The loop keeps the last button with this accessible name.
    for (auto *b : dialog->findChildren<QToolButton *>())
        if (b->accessibleName() == QLatin1String("Switch to input"))
            modeButton = b;
    ASSERT_NE(modeButton, nullptr);
    QTest::mouseClick(modeButton, Qt::LeftButton);
    ASSERT_TRUE(entry->isVisible());
    // Switching to input fills the entry with the date selected in the grid.
    EXPECT_EQ(entry->date(), std::optional<QDate>(QDate(2026, 3, 14)));
    // This is no valid date in any order of day, month and year, so the entry flags an error.
    entry->setText(QStringLiteral("31/31/31"));
    EXPECT_TRUE(entry->hasError());
    settle();
    dump(window.get(), QStringLiteral("date_picker_input"));
    // Confirming while the entry has an error must leave the dialog open.
    QTest::mouseClick(dialog->actionButtons().at(1), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    // 29 February 2024 exists because 2024 is a leap year, so the error clears and confirming
    // returns that date.
    entry->setDate(QDate(2024, 2, 29));
    EXPECT_FALSE(entry->hasError());
    QTest::mouseClick(dialog->actionButtons().at(1), Qt::LeftButton);
    settle(); // the result comes once the dialog has faded out
    EXPECT_EQ(sample->lastResult(), std::optional<QDate>(QDate(2024, 2, 29)));
}

TEST_F(Pickers, DateEntryFieldReadsFourDigitYears)
{
    // The format must hold exactly "yyyy": four letters, not a longer run. So a year such as 1999
    // is written and read in full.
    const QString format = DateEntryField::entryFormat();
    EXPECT_TRUE(format.contains(QLatin1String("yyyy")));
    EXPECT_FALSE(format.contains(QLatin1String("yyyyy")));
    // Round trip: the date written with the current locale and the entry format parses back to the
    // same date.
    const QString text = QLocale().toString(QDate(1999, 12, 31), format);
    EXPECT_EQ(DateEntryField::parse(text), std::optional<QDate>(QDate(1999, 12, 31)));
    // Text that is no date and an empty string both parse to no date.
    EXPECT_EQ(DateEntryField::parse(QStringLiteral("not a date")), std::nullopt);
    EXPECT_EQ(DateEntryField::parse(QString()), std::nullopt);
}

TEST_F(Pickers, DayGridMirrorsRightToLeft)
{
    CalendarMonthView grid;
    grid.setSelectedDate(QDate(2026, 3, 2));
    showOffscreen(&grid, 280);
    const QRect ltr = grid.dayRect(QDate(2026, 3, 2));
    grid.setLayoutDirection(Qt::RightToLeft);
    // The same day is measured again after switching the grid to right-to-left.
    const QRect rtl = grid.dayRect(QDate(2026, 3, 2));
    EXPECT_EQ(rtl.top(), ltr.top());
    // Mirroring keeps the row and reflects the column. QRect::right() is left plus width minus
    // one. So in a grid 280 wide, a cell spanning x from 0 to 39 starts at 280 - 39 - 1 = 240 when
    // mirrored.
    EXPECT_EQ(rtl.left(), grid.width() - ltr.right() - 1);
}

TEST_F(Pickers, TimePickerChoosesHourThenMinutesAndReturnsTheTime)
{
    auto *sample = new TimePickerDialogShowcase();
    auto window = host(sample);
    QTest::mouseClick(sample->showButton(), Qt::LeftButton);
    settle(); // the opening fade
    auto *dialog = window->findChild<AlertDialog *>();
    ASSERT_NE(dialog, nullptr);
    auto *panel = dialog->findChild<TimePickerPanel *>();
    ASSERT_NE(panel, nullptr);
    // A 12-hour dial starting at 9:30, so picking hour 3 keeps the morning.
    panel->set24Hours(false);
    panel->setTime(QTime(9, 30));
    dump(window.get(), QStringLiteral("time_picker"));
    EXPECT_FALSE(panel->choosingMinutes());
    // Pressing "3" on the dial and letting go chooses 3 (still in the morning), then minutes.
    const QPoint three = panel->dialPosition(3, false).toPoint();
    QTest::mousePress(panel, Qt::LeftButton, {}, three);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, three);
    EXPECT_EQ(panel->time(), QTime(3, 30));
    EXPECT_TRUE(panel->choosingMinutes());
    // With true, dialPosition gives the point of minute 45 on the minute dial.
    const QPoint fortyFive = panel->dialPosition(45, true).toPoint();
    QTest::mouseClick(panel, Qt::LeftButton, {}, fortyFive);
    EXPECT_EQ(panel->time(), QTime(3, 45));
    // Keyboard: Up on the minutes, Shift+Tab back to the hours, Down.
    QTest::keyClick(panel, Qt::Key_Up);
    EXPECT_EQ(panel->time(), QTime(3, 46));
    QTest::keyClick(panel, Qt::Key_Backtab);
    EXPECT_FALSE(panel->choosingMinutes());
    QTest::keyClick(panel, Qt::Key_Down);
    EXPECT_EQ(panel->time(), QTime(2, 46));
    // Return confirms the dialog with the panel's current time.
    QTest::keyClick(panel, Qt::Key_Return);
    settle(); // the result comes once the dialog has faded out
    EXPECT_EQ(sample->lastResult(), std::optional<QTime>(QTime(2, 46)));
}

TEST_F(Pickers, TimePickerKeyboardEntryReturnsTheTypedTime)
{
    // Keys typed after switching to input mode: digits, Tab ('>'), Backspace ('<'), 'a', 'p'.
    struct Case
    {
        // The clock format is set on the panel before the keys are typed.
        bool twentyFourHours;
        // Any part of the time that is not typed keeps its value from here, as in the "2" case,
        // which keeps the 30 minutes.
        QTime start;
        // '>' is sent as Tab and '<' as Backspace. Any other character is typed as it stands.
        const char *keys;
        QTime expected;
    };
    const Case cases[] = {
        {true, QTime(9, 30), "0745", QTime(7, 45)},   {true, QTime(9, 30), "1905", QTime(19, 5)},
        {true, QTime(9, 30), "2", QTime(2, 30)}, // one digit: the hour so far, still editable
        {true, QTime(9, 30), "2915", QTime(21, 5)}, // "29" is no hour: the 9 is refused
        {true, QTime(9, 30), "1>7", QTime(1, 7)}, // Tab after "1" keeps hour 1; "7" is a minute
        {true, QTime(9, 30), "1<2", QTime(2, 30)}, // Backspace takes the pending "1" back
        {false, QTime(9, 30), "730p", QTime(19, 30)}, // "7" is a whole hour on a 12-hour clock
        {false, QTime(21, 0), "1200", QTime(12, 0)}, // 12 in the afternoon is noon
        {false, QTime(9, 0), "1200", QTime(0, 0)}, // 12 in the morning is midnight
        {false, QTime(21, 15), "00a", QTime(9, 15)}, // "00" is no hour on a 12-hour clock
    };
    // Each case opens a fresh showcase in its own window, destroyed at the end of the iteration,
    // so no entry state carries over to the next case.
    for (const Case &c : cases) {
        auto *sample = new TimePickerDialogShowcase();
        auto window = host(sample);
        QTest::mouseClick(sample->showButton(), Qt::LeftButton);
        settle(); // the opening fade
        auto *dialog = window->findChild<AlertDialog *>();
        ASSERT_NE(dialog, nullptr);
        auto *panel = dialog->findChild<TimePickerPanel *>();
        ASSERT_NE(panel, nullptr);
        panel->set24Hours(c.twentyFourHours);
        panel->setTime(c.start);
        // The mode switch is found by its accessible name, which changes to the dial wording once
        // input mode is on.
        QToolButton *modeSwitch = nullptr;
        for (auto *b : dialog->findChildren<QToolButton *>())
            if (b->accessibleName() == QLatin1String("Switch to text input mode"))
                modeSwitch = b;
        ASSERT_NE(modeSwitch, nullptr);
        QTest::mouseClick(modeSwitch, Qt::LeftButton);
        EXPECT_EQ(panel->entryMode(), TimePickerPanel::EntryMode::input) << c.keys;
        EXPECT_EQ(modeSwitch->accessibleName(), QStringLiteral("Switch to dial picker mode"));
        // The key clicks below are sent to the panel, so it must hold focus and start on the
        // hours.
        ASSERT_TRUE(panel->hasFocus());
        EXPECT_FALSE(panel->choosingMinutes());
        // For example, "1>7" sends 1, Tab, 7, and "1<2" sends 1, Backspace, 2.
        for (const char *k = c.keys; *k; ++k) {
            if (*k == '>')
                QTest::keyClick(panel, Qt::Key_Tab);
            else if (*k == '<')
                QTest::keyClick(panel, Qt::Key_Backspace);
            else
                QTest::keyClicks(panel, QString(QLatin1Char(*k)));
        }
        // Return confirms, and settle() waits for the fade before the result is read.
        QTest::keyClick(panel, Qt::Key_Return);
        settle();
        EXPECT_EQ(sample->lastResult(), std::optional<QTime>(c.expected)) << c.keys;
    }
}

TEST_F(Pickers, TimePickerInputModeHidesTheDial)
{
    TimePickerPanel panel(QTime(8, 0));
    showOffscreen(&panel, 320);
    // The height with the dial showing; in input mode the height must fall below half of it.
    const int dialHeight = panel.sizeHint().height();
    panel.setEntryMode(TimePickerPanel::EntryMode::input);
    EXPECT_LT(panel.sizeHint().height(), dialHeight / 2);
    // The dial no longer answers: a click where 3 o'clock was changes nothing.
    panel.setEntryMode(TimePickerPanel::EntryMode::dial);
    const QPoint three = panel.dialPosition(3, false).toPoint();
    panel.setEntryMode(TimePickerPanel::EntryMode::input);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, three);
    EXPECT_EQ(panel.time(), QTime(8, 0));
}

TEST_F(Pickers, TwentyFourHourDialPutsTheAfternoonOnTheInnerRing)
{
    TimePickerPanel panel(QTime(8, 0));
    panel.set24Hours(true);
    showOffscreen(&panel, 320);
    // In 24-hour mode hour 15 is on the inner ring, nearer the centre than hour 3, and a click at
    // its point picks 15.
    const QPointF c = panel.dialCentre();
    EXPECT_LT(QLineF(c, panel.dialPosition(15, false)).length(),
              QLineF(c, panel.dialPosition(3, false)).length());
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.dialPosition(15, false).toPoint());
    EXPECT_EQ(panel.time().hour(), 15);
}
