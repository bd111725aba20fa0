// The calendar component: its notice of visible dates, keyboard walking between days, the
// side-by-side time slots and drops of its own appointments only.

#include "tests/ui/accessibility_events.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/calendar/calendar_controller.h"
#include "ui/widgets/calendar/calendar_data_source.h"
#include "ui/widgets/calendar/calendar_time_slots.h"
#include "ui/widgets/calendar/calendar_timeline_view.h"
#include "ui/widgets/calendar/event_calendar.h"
#include "ui/widgets/calendar/event_calendar_month_view.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

// One appointment for ListSource. allDay defaults to false, so only entries that set it are
// all-day.
struct Entry
{
    QDateTime start;
    QDateTime end;
    bool allDay = false;
};

// Serves a fixed list, where an appointment's index is its position in the list, so tests name
// appointments by index. Subjects are "entry i", which lets the reader tests predict accessible
// names.
class ListSource : public CalendarDataSource
{
public:
    explicit ListSource(QList<Entry> entries)
        : m_entries(std::move(entries))
    { }
    int count() const override { return int(m_entries.size()); }
    QDateTime getStartTime(int i) const override { return m_entries[i].start; }
    QDateTime getEndTime(int i) const override { return m_entries[i].end; }
    QString getSubject(int i) const override { return QStringLiteral("entry %1").arg(i); }
    QColor getColor(int) const override { return Qt::blue; }
    bool isAllDay(int i) const override { return m_entries[i].allDay; }

private:
    QList<Entry> m_entries;
};

// Gives a moment in June 2025; for example, at(12, 14, 30) is 12 June at 14:30.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, 6, day), QTime(hour, minute));
}

class EventCalendarTest : public MaterialStyleTest
{
protected:
    // The display date is set before the calendar is built and wired, so the first page shown is
    // the June month grid, 25 May to 5 July. A fixed height and offscreen width of 700 give the
    // geometry checks a stable layout.
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        controller.setDisplayDate(QDate(2025, 6, 1));
        calendar = std::make_unique<EventCalendar>();
        calendar->setController(&controller);
        calendar->setDataSource(&source);
        calendar->setFixedHeight(400);
        showOffscreen(calendar.get(), 700);
    }
    void TearDown() override
    {
        calendar.reset();
        MaterialStyleTest::TearDown();
    }

    // Index 0 is zero-length at 8 June midnight. Indexes 1 and 2 overlap by half an hour on 12
    // June. Index 3 is zero-length at 12 June midnight. Index 4 is all-day on 20 June.
    ListSource source {{
        {at(8, 0), at(8, 0)}, // zero length at midnight
        {at(12, 14), at(12, 15)}, // overlaps the next
        {at(12, 14, 30), at(12, 15, 30)},
        {at(12, 0), at(12, 0)},
        {at(20, 0), at(21, 0), true}, // all day
    }};
    CalendarController controller;
    std::unique_ptr<EventCalendar> calendar;
};

TEST_F(EventCalendarTest, ReportsEveryChangeOfTheVisibleDates)
{
    // The first argument of viewChanged is the new list of visible dates. Counting emissions
    // checks that each step sends exactly one notice.
    QSignalSpy notices(calendar.get(), &EventCalendar::viewChanged);
    controller.setView(CalendarViewType::week);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.last().at(0).value<QList<QDate>>().size(), 7);

    // In week view forward steps seven days: the week of 1 June (a Sunday) is 1 to 7 June, so the
    // next one starts on 8 June.
    controller.forward();
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices.last().at(0).value<QList<QDate>>().first(), QDate(2025, 6, 8));

    controller.setView(CalendarViewType::month);
    // Stepping back in month view shows May, so the middle cell of the 42-day grid falls in May.
    controller.backward();
    const QList<QDate> may = notices.last().at(0).value<QList<QDate>>();
    EXPECT_EQ(may.at(may.size() / 2).month(), 5);

    // A display date inside the same month shows the same dates: no notice.
    const qsizetype before = notices.size();
    // A date one day later in the same month keeps the same grid of visible dates, so no
    // viewChanged is expected.
    controller.setDisplayDate(controller.displayDate().addDays(1));
    EXPECT_EQ(notices.size(), before);
}

TEST_F(EventCalendarTest, ArrowKeysWalkBetweenDaysAndTurnThePage)
{
    calendar->setFocus();
    // In month view Right moves one day and Down moves seven: 1 → 2 → 9 → 8 June.
    key(calendar.get(), Qt::Key_Right);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 6, 2));
    key(calendar.get(), Qt::Key_Down);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 6, 9));
    key(calendar.get(), Qt::Key_Left);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 6, 8));

    // Walking past the last visible day (5 July) shows the next month.
    calendar->setSelectedDate(QDate(2025, 7, 5));
    // 5 July is still inside the June grid, so selecting it leaves the display date alone.
    EXPECT_EQ(controller.displayDate(), QDate(2025, 6, 1));
    // 6 July lies outside the grid, so the display date follows the selection and the grid turns
    // to July, with its middle cell, index 21, in July.
    key(calendar.get(), Qt::Key_Right);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 7, 6));
    EXPECT_EQ(controller.displayDate(), QDate(2025, 7, 6));
    EXPECT_EQ(calendar->visibleDates().at(21).month(), 7);

    // PageUp turns back one month page.
    key(calendar.get(), Qt::Key_PageUp);
    EXPECT_EQ(controller.displayDate().month(), 6);

    // Mirrored: in a right-to-left layout the right arrow goes back a day.
    calendar->setLayoutDirection(Qt::RightToLeft);
    const QDate before = calendar->selectedDate();
    key(calendar.get(), Qt::Key_Right);
    EXPECT_EQ(calendar->selectedDate(), before.addDays(-1));
}

TEST_F(EventCalendarTest, MonthCellsHoldTheirDaysAppointments)
{
    // Appointment 0 is zero-length at 8 June midnight, so it is listed on 8 June but not on 7
    // June.
    EXPECT_EQ(calendar->appointmentsOn(QDate(2025, 6, 8)), QList<int>({0}));
    EXPECT_TRUE(calendar->appointmentsOn(QDate(2025, 6, 7)).isEmpty());
    // Ordered by start.
    EXPECT_EQ(calendar->appointmentsOn(QDate(2025, 6, 12)), QList<int>({3, 1, 2}));
    EventCalendarMonthView *month = calendar->monthView();
    // A date's index in visibleDates is its cell index in the grid. dateAt on a cell's centre must
    // give that date back, so hit testing inverts cellRect.
    const int june8 = int(calendar->visibleDates().indexOf(QDate(2025, 6, 8)));
    EXPECT_EQ(month->dateAt(month->cellRect(june8).center()), QDate(2025, 6, 8));
    // The cells mirror: 8 June (a Sunday) is the first column, at the right in Arabic.
    const qreal ltrX = month->cellRect(june8).x();
    calendar->setLayoutDirection(Qt::RightToLeft);
    // ltrX was measured before the switch, so the two checks compare the same cell on either side
    // of the middle.
    EXPECT_LT(ltrX, month->width() / 2.0);
    EXPECT_GT(month->cellRect(june8).x(), month->width() / 2.0);
}

TEST_F(EventCalendarTest, OverlappingAppointmentsStandSideBySideInTheDayView)
{
    controller.setDisplayDate(QDate(2025, 6, 12));
    controller.setView(CalendarViewType::day);
    // Lets events posted by the view change be handled before the placements are read.
    QCoreApplication::processEvents();
    CalendarTimeSlots *timeSlots = calendar->timelineView()->timeSlots();
    QHash<int, QRectF> rects;
    // Keyed by source index. On 12 June only indexes 1, 2 and 3 appear; 0 and 4 stand on other
    // days.
    for (const auto &placed : timeSlots->placedAppointments())
        rects.insert(placed.index, placed.rect);
    ASSERT_EQ(rects.size(), 3);
    const QRectF a = rects.value(1);
    const QRectF b = rects.value(2);
    // Indexes 1 and 2 overlap from 14:30 to 15:00, so they split the width into two equal columns
    // with 1 to the left.
    EXPECT_FALSE(a.intersects(b));
    EXPECT_NEAR(a.width(), b.width(), 1.0);
    EXPECT_LT(a.right(), b.left() + 1);
    // The checks expect 48 px per hour, so 14:00 lies at 14 × 48 = 672 and a one-hour appointment
    // is about 48 high. The tolerances absorb borders.
    EXPECT_NEAR(a.top(), 14 * 48, 2.0);
    EXPECT_NEAR(a.height(), 48, 3.0);
    // The zero-length midnight appointment sits at the top, half an hour high, full width.
    const QRectF midnight = rects.value(3);
    EXPECT_NEAR(midnight.top(), 0, 2.0);
    // Half of the 48 px hour is 24.
    EXPECT_NEAR(midnight.height(), 24, 3.0);
    // The midnight appointment overlaps nothing, so it takes the whole width, more than 1.5 times
    // a half-width column.
    EXPECT_GT(midnight.width(), a.width() * 1.5);
}

TEST_F(EventCalendarTest, MidnightAppointmentStaysOnItsDayInTheWeekView)
{
    // 8 June is a Sunday, so this week runs from 8 to 14 June. Appointment 0 must be placed once,
    // on 8 June only.
    controller.setDisplayDate(QDate(2025, 6, 8));
    controller.setView(CalendarViewType::week);
    QList<QDate> days;
    for (const auto &placed : calendar->timelineView()->timeSlots()->placedAppointments()) {
        if (placed.index == 0)
            days << placed.date;
    }
    EXPECT_EQ(days, QList<QDate>({QDate(2025, 6, 8)}));
}

TEST_F(EventCalendarTest, TakesOnlyItsOwnAppointmentsWhenDropsAreAllowed)
{
    calendar->setAllowDragAndDrop(true);
    QList<std::pair<int, QDateTime>> ends;
    // Records the appointment index and new start of each accepted drop, so the test can check
    // that a refused drop never calls it.
    calendar->setDragEndHandler([&](int index, const QDateTime &start) {
        ends << std::pair {index, start};
    });
    EventCalendarMonthView *month = calendar->monthView();
    const int june20 = int(calendar->visibleDates().indexOf(QDate(2025, 6, 20)));
    const QPointF target = month->cellRect(june20).center();

    QMimeData foreign;
    // A type other than kCalendarAppointmentMimeType. Both the drag enter and the drop must be
    // refused, with no handler call.
    foreign.setData(QStringLiteral("application/x-quillary-calendar-event"), "{}");
    QDragEnterEvent enterForeign(target.toPoint(), Qt::CopyAction | Qt::MoveAction, &foreign,
                                 Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(month, &enterForeign);
    EXPECT_FALSE(enterForeign.isAccepted());
    QDropEvent dropForeign(target, Qt::CopyAction | Qt::MoveAction, &foreign, Qt::LeftButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(month, &dropForeign);
    EXPECT_FALSE(dropForeign.isAccepted());
    EXPECT_TRUE(ends.isEmpty());

    QMimeData own;
    // The payload is the appointment index as text, here appointment 0.
    own.setData(QString::fromLatin1(kCalendarAppointmentMimeType), "0");
    QDragEnterEvent enterOwn(target.toPoint(), Qt::MoveAction, &own, Qt::LeftButton,
                             Qt::NoModifier);
    QCoreApplication::sendEvent(month, &enterOwn);
    EXPECT_TRUE(enterOwn.isAccepted());
    QDropEvent dropOwn(target, Qt::MoveAction, &own, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(month, &dropOwn);
    EXPECT_TRUE(dropOwn.isAccepted());
    ASSERT_EQ(ends.size(), 1);
    // Dropping appointment 0 on the 20 June cell gives the handler a start of 20 June 00:00.
    EXPECT_EQ(ends[0].second, at(20, 0));
    // After the drop the calendar lists appointment 0 on 20 June behind the all-day index 4, and
    // no longer on 8 June.
    EXPECT_EQ(calendar->appointmentsOn(QDate(2025, 6, 20)).first(), 4); // all day first
    EXPECT_TRUE(calendar->appointmentsOn(QDate(2025, 6, 20)).contains(0));
    EXPECT_TRUE(calendar->appointmentsOn(QDate(2025, 6, 8)).isEmpty());
}

TEST_F(EventCalendarTest, RefusesEveryDropWhileDragAndDropIsOff)
{
    QMimeData own;
    own.setData(QString::fromLatin1(kCalendarAppointmentMimeType), "0");
    EventCalendarMonthView *month = calendar->monthView();
    // Cell 20 of the grid that starts on 25 May is 14 June. Drag and drop was never switched on,
    // so the drop must be refused and appointment 0 stays on 8 June.
    QDropEvent drop(month->cellRect(20).center(), Qt::MoveAction, &own, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(month, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(calendar->appointmentsOn(QDate(2025, 6, 8)), QList<int>({0}));
}

} // namespace

// Reading the calendar: every step of the keyboard tells a reader which day it reached, Return
// and Space activate the day as a click does, and each appointment is an element of its day.
class EventCalendarReaderTest : public EventCalendarTest
{
protected:
    void SetUp() override
    {
        EventCalendarTest::SetUp();
        // Activates the window and gives the calendar tab focus, so key events reach it from the
        // start of each test.
        QApplication::setActiveWindow(calendar.get());
        calendar->setFocus(Qt::TabFocusReason);
    }

    QAccessibleInterface *day(const QDate &date) const
    {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(calendar.get());
        // The day cells are the last children, in grid order, after any other children of the
        // calendar. For example, with 45 children and 42 days the days begin at child 3.
        const int own = list->childCount() - int(calendar->visibleDates().size());
        return list->child(own + int(calendar->visibleDates().indexOf(date)));
    }
};

TEST_F(EventCalendarReaderTest, EachKeyStepSendsFocusToTheDayItReaches)
{
    ASSERT_TRUE(calendar->hasFocus());
    struct Case
    {
        Qt::Key key;
        QDate reached;
    };
    const Case cases[] = {{Qt::Key_Right, QDate(2025, 6, 2)},
                          {Qt::Key_Down, QDate(2025, 6, 9)},
                          {Qt::Key_Left, QDate(2025, 6, 8)},
                          {Qt::Key_Up, QDate(2025, 6, 1)},
                          {Qt::Key_PageDown, QDate(2025, 7, 1)}};
    const QLocale locale = calendar->calendarLocale();
    for (const Case &c : cases) {
        AccessibilityEventRecorder recorder;
        // The recorder is inactive when accessibility cannot be switched on; the test is then
        // skipped rather than failed.
        if (!recorder.isActive())
            GTEST_SKIP() << "the platform cannot switch accessibility on";
        key(calendar.get(), c.key);
        const auto focus = recorder.eventsOf(QAccessible::Focus);
        // Each key step must send exactly one Focus event, named from the reached date in the
        // calendar locale's long format, with the ListItem role. PageDown from 1 June reaches 1
        // July.
        ASSERT_EQ(focus.size(), 1u) << QTest::toString(c.key);
        EXPECT_TRUE(focus.front().name.startsWith(locale.toString(c.reached, QLocale::LongFormat)))
            << focus.front().name.toStdString();
        EXPECT_EQ(focus.front().role, QAccessible::ListItem);
    }
}

TEST_F(EventCalendarReaderTest, ReturnSpaceClickAndPressActionActivateTheDay)
{
    QSignalSpy activated(calendar.get(), &EventCalendar::dateActivated);
    calendar->setSelectedDate(QDate(2025, 6, 10));
    // Return and Space each activate the selected 10 June. The click then activates 11 June and
    // the press action activates 13 June, which gives four emissions in that order, and the last
    // one also selects 13 June.
    key(calendar.get(), Qt::Key_Return);
    key(calendar.get(), Qt::Key_Space);
    EventCalendarMonthView *month = calendar->monthView();
    const int june11 = int(calendar->visibleDates().indexOf(QDate(2025, 6, 11)));
    QTest::mouseClick(month, Qt::LeftButton, {}, month->cellRect(june11).center().toPoint());
    day(QDate(2025, 6, 13))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const QList<QDate> expected {QDate(2025, 6, 10), QDate(2025, 6, 10), QDate(2025, 6, 11),
                                 QDate(2025, 6, 13)};
    ASSERT_EQ(activated.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(activated.at(i).at(0).toDate(), expected.at(i));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 6, 13));
}

TEST_F(EventCalendarReaderTest, AppointmentsAreElementsOfTheirDayNamedBySubjectAndHours)
{
    const QLocale locale = calendar->calendarLocale();
    auto hours = [&](int fromH, int fromM, int toH, int toM) {
        return locale.toString(QTime(fromH, fromM), QLocale::ShortFormat) + QStringLiteral(" – ")
            + locale.toString(QTime(toH, toM), QLocale::ShortFormat);
    };
    struct Case
    {
        QDate date;
        QStringList names;
    };
    const Case cases[] = {
        {QDate(2025, 6, 7), {}},
        {QDate(2025, 6, 8), {QStringLiteral("entry 0")}},
        {QDate(2025, 6, 12),
         {QStringLiteral("entry 3"), QStringLiteral("entry 1, ") + hours(14, 0, 15, 0),
          QStringLiteral("entry 2, ") + hours(14, 30, 15, 30)}},
        {QDate(2025, 6, 20), {QStringLiteral("entry 4")}}, // all day: no hours
    };
    for (const Case &c : cases) {
        QAccessibleInterface *d = day(c.date);
        ASSERT_TRUE(d);
        QStringList names;
        for (int i = 0; i < d->childCount(); ++i) {
            QAccessibleInterface *child = d->child(i);
            // Each appointment element must name its day as parent and give back its own position,
            // so the tree can be walked both ways.
            EXPECT_EQ(child->parent(), d);
            EXPECT_EQ(d->indexOfChild(child), i);
            EXPECT_EQ(child->role(), QAccessible::ListItem);
            names << child->text(QAccessible::Name);
        }
        EXPECT_EQ(names, c.names) << c.date.toString().toStdString();
    }
    // Pressing an appointment activates its day.
    QSignalSpy activated(calendar.get(), &EventCalendar::dateActivated);
    // Child 1 of 12 June is appointment 1, second in start order after appointment 3.
    day(QDate(2025, 6, 12))
        ->child(1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.at(0).at(0).toDate(), QDate(2025, 6, 12));
}
