// The base form: the colour code and the colour picker (every touch applies at once), the date
// field's format and picker, and the pairs by screen type.

#include "tests/ui/screens/form_screen_support.h"
#include "ui/screens/base_form/base_form_screen.h"
#include "ui/screens/base_form/base_form_widget.h"
#include "ui/settings/controls/color_picker_dialog.h"
#include "ui/widgets/form/form_dates.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/date_picker.h"

#include <QComboBox>
#include <QLocale>

namespace {

class BaseForm : public FormScreenTest
{
protected:
    void SetUp() override
    {
        FormScreenTest::SetUp();
        // 1300 wide, so the desktop pairs apply.
        form = open<BaseFormScreen>(QSize(1300, 900))->form();
    }

    BaseFormWidget *form = nullptr;
};

TEST_F(BaseForm, ColourCodesAreEightUpperCaseHexDigits)
{
    EXPECT_EQ(form->colorField()->text(), QStringLiteral("FF2196F3"));
    // The code is alpha first, then red, green and blue, two upper-case digits each. Zero parts
    // keep their leading zeros, so a fully clear black is "00000000".
    EXPECT_EQ(BaseFormWidget::colorCode(QColor::fromRgba(0x0A0B0C0D)), QStringLiteral("0A0B0C0D"));
    EXPECT_EQ(BaseFormWidget::colorCode(QColor::fromRgba(0x00000000)), QStringLiteral("00000000"));
}

TEST_F(BaseForm, EveryColourTouchedInThePickerStaysAfterCancel)
{
    AlertDialog *dialog = form->openColorPicker();
    auto *picker = dialog->findChild<ColorPickerDialog *>();
    ASSERT_TRUE(picker);
    // Picking a colour updates the text field at once, before the dialog closes.
    picker->pick(QColor::fromRgba(0xFF6200EE));
    EXPECT_EQ(form->colorField()->text(), QStringLiteral("FF6200EE"));
    // finish(-1) cancels. The colour picked before it stays, because every pick is applied at
    // once.
    dialog->finish(-1);
    settle();
    EXPECT_EQ(form->currentColor(), QColor::fromRgba(0xFF6200EE));
}

TEST_F(BaseForm, ThePickersCustomPageHoldsTheSevenNamedColours)
{
    // The swatches are checked by position: names at 0 and 6, main colours at 0 and 2.
    const QList<ColorNames::Swatch> swatches = BaseFormWidget::customSwatches();
    ASSERT_EQ(swatches.size(), 7);
    EXPECT_EQ(swatches.at(0).name, QStringLiteral("Guide Purple"));
    EXPECT_EQ(swatches.at(0).main(), QColor::fromRgba(0xFF6200EE));
    EXPECT_EQ(swatches.at(2).main(), QColor::fromRgba(0xFF03DAC6));
    EXPECT_EQ(swatches.at(6).name, QStringLiteral("Blue blues"));
}

TEST_F(BaseForm, TheDateShowsWeekdayMonthDayAndYear)
{
    EXPECT_EQ(form->dateField()->text(), FormDates::weekdayMonthDayYear(QDate::currentDate()));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // With the US locale the weekday is abbreviated and the date is month/day/year.
    EXPECT_EQ(FormDates::weekdayMonthDayYear(QDate(2021, 12, 31), us),
              QStringLiteral("Fri, 12/31/2021"));
}

TEST_F(BaseForm, ThePickerOpensOnItsDateAndCancelChangesNothing)
{
    const QString before = form->dateField()->text();
    AlertDialog *dialog = form->openDatePicker();
    auto *grid = dialog->findChild<CalendarMonthView *>();
    ASSERT_TRUE(grid);
    // The field shows today's date, yet the grid opens on 25 July 2021.
    EXPECT_EQ(grid->selectedDate(), QDate(2021, 7, 25));
    grid->setSelectedDate(QDate(2022, 3, 1)); // beyond the last date: refused
    EXPECT_EQ(grid->selectedDate(), QDate(2021, 7, 25));
    dialog->finish(-1);
    settle();
    EXPECT_EQ(form->dateField()->text(), before);

    dialog = form->openDatePicker();
    dialog->findChild<CalendarMonthView *>()->setSelectedDate(QDate(2021, 12, 31));
    // finish(1) accepts, so the selected date is written to the field in the same format.
    dialog->finish(1); // OK
    settle();
    EXPECT_EQ(form->dateField()->text(), FormDates::weekdayMonthDayYear(QDate(2021, 12, 31)));
}

TEST_F(BaseForm, SelectShowsOneUntilChosen)
{
    // The dropdown shows its first entry, "One", before any choice is made.
    EXPECT_EQ(form->select()->comboBox()->currentText(), QStringLiteral("One"));
}

} // namespace
