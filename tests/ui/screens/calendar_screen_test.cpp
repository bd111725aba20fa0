// The calendar page: June 2025 on opening, the header after navigation and view changes, the
// page's arrangement by width, the side panel's chips that the calendar does not take, and the
// meeting in the day view's time slots.

#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "tests/ui/test_support.h"
#include "ui/screens/calendar/calander_screen.h"
#include "ui/screens/calendar/calander_widget.h"
#include "ui/screens/calendar/calendar_widget.h"
#include "ui/screens/calendar/calender_header.h"
#include "ui/screens/calendar/draggable_event_chip.h"
#include "ui/screens/calendar/event_data_source.h"
#include "ui/screens/calendar/side_panel.h"
#include "ui/widgets/calendar/calendar_controller.h"
#include "ui/widgets/calendar/calendar_time_slots.h"
#include "ui/widgets/calendar/calendar_timeline_view.h"
#include "ui/widgets/calendar/event_calendar.h"
#include "ui/widgets/calendar/event_calendar_month_view.h"
#include "ui/widgets/drag/drag_launcher.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {

// Fixture for the calendar page. openCard and choose drive it the way a user would, and `screen`
// keeps the page that was opened last so tests can reach its inner widgets.
class CalendarScreen : public ScreenTest
{
protected:
    // Opens a new CalanderScreen at the given size (1440 by 900 unless told otherwise), pumps
    // twenty rounds of events so the layout and the first data settle, then returns the calendar
    // card. Each call replaces `screen`, so a second call starts from a freshly opened page.
    CalendarWidget *openCard(QSize size = {1440, 900})
    {
        screen = open<CalanderScreen>(size);
        UiTest::pump(20);
        return screen->inside()->calendarCard();
    }
    // Switches the view through the combo box rather than the controller. QComboBox emits
    // activated only on user interaction, so after setting the index the signal is emitted by hand
    // for the row, as a real pick would send it.
    void choose(CalendarWidget *card, CalendarViewType view)
    {
        QComboBox *chooser = card->viewChooser();
        // Finds the row whose item data is the view's integer value. If no item carries that
        // value, findData gives -1 and the combo ends up with no current item.
        const int row = chooser->findData(int(view));
        chooser->setCurrentIndex(row);
        emit chooser->activated(row);
        UiTest::pump(20);
    }
    CalanderScreen *screen = nullptr;
};

// June 2025 opens in the month view. June 1 is a Sunday and weeks start on Sunday, so the 42 cells
// (six rows of seven) run from 25 May to 5 July.
TEST_F(CalendarScreen, OpensOnJune2025WithItsEightEvents)
{
    CalendarWidget *card = openCard();
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(QDate(2025, 6, 1)));
    const QLocale::Language system = QLocale::system().language();
    // The literal only holds where the system language is English or C. Elsewhere headerTextFor's
    // month name differs, so only the locale-neutral comparison above applies.
    if (system == QLocale::English || system == QLocale::C) {
        EXPECT_EQ(card->headerText(), QStringLiteral("Jun 2025"));
    }
    EventCalendar *calendar = card->calendar();
    EXPECT_EQ(calendar->view(), CalendarViewType::month);
    const QList<QDate> visible = calendar->visibleDates();
    ASSERT_EQ(visible.size(), 42);
    EXPECT_EQ(visible.first(), QDate(2025, 5, 25));
    // Only June cells are counted, because the grid also holds 25–31 May and 1–5 July. All eight
    // demo events fall in June, as the next test checks.
    int shown = 0;
    for (const QDate &date : visible)
        shown += date.month() == 6 ? int(calendar->appointmentsOn(date).size()) : 0;
    EXPECT_EQ(shown, 8);
    // 12 June carries two events, the 14:00 meeting and the midnight one that the day-view test
    // also finds.
    EXPECT_EQ(calendar->appointmentsOn(QDate(2025, 6, 12)).size(), 2);
    // The calendar's own header row is zero high, and the widget is 400 pixels tall at this window
    // size.
    EXPECT_EQ(calendar->headerHeight(), 0);
    EXPECT_EQ(calendar->height(), 400);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
}

// Checks the demonstration list directly, without opening the page.
TEST_F(CalendarScreen, InitialEventsAreTheDemonstrationList)
{
    const QList<Event> events = getInitialEvents();
    ASSERT_EQ(events.size(), 8);
    for (const Event &e : events) {
        EXPECT_FALSE(e.isAllDay);
        EXPECT_EQ(e.start.date().month(), 6);
    }
    // Index 4 is the one-hour meeting on 12 June, the one the day-view test places at 14:00–15:00.
    EXPECT_EQ(events[4].start, QDateTime(QDate(2025, 6, 12), QTime(14, 0)));
    EXPECT_EQ(events[4].end, QDateTime(QDate(2025, 6, 12), QTime(15, 0)));
    // Index 0 starts and ends at the same instant, midnight on 8 June, so it has zero length even
    // though it is not all-day.
    EXPECT_EQ(events[0].start, events[0].end);
    EXPECT_EQ(events[0].start, QDateTime(QDate(2025, 6, 8), QTime(0, 0)));
    EXPECT_EQ(events[6].color, QColor::fromRgba(0xFF0D47A1));
}

// The header tracks navigation and view changes, and is always compared through headerTextFor so
// it does not depend on the locale.
TEST_F(CalendarScreen, HeaderFollowsTheVisibleDates)
{
    CalendarWidget *card = openCard();
    // After the month view's report (its first dates are in May) the header still says June.
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(QDate(2025, 6, 15)));

    // In the month view one forward step moves a whole month, from June to July. The two back
    // steps that follow land on May.
    card->forwardButton()->click();
    UiTest::pump(20);
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(QDate(2025, 7, 1)));
    card->backButton()->click();
    card->backButton()->click();
    UiTest::pump(20);
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(QDate(2025, 5, 1)));

    // The week of 29 June to 5 July is named after its middle day, 2 July.
    card->controller()->setDisplayDate(QDate(2025, 6, 29));
    // 29 June is a Sunday, so the week view shows 29 June to 5 July.
    choose(card, CalendarViewType::week);
    EXPECT_EQ(card->controller()->view(), CalendarViewType::week);
    EXPECT_EQ(card->calendar()->visibleDates().size(), 7);
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(QDate(2025, 7, 2)));

    // Switching to the day view keeps the display date, 29 June. Two forward steps then move one
    // day each: 29 June, 30 June, 1 July.
    choose(card, CalendarViewType::day);
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(QDate(2025, 6, 29)));
    card->forwardButton()->click();
    card->forwardButton()->click();
    UiTest::pump(20);
    EXPECT_EQ(card->calendar()->visibleDates(), QList<QDate>({QDate(2025, 7, 1)}));
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(QDate(2025, 7, 1)));
}

// The Today button jumps to the real current date, not the demo June. The view stays a month grid,
// so that grid contains today.
TEST_F(CalendarScreen, TodayShowsTheCurrentMonth)
{
    CalendarWidget *card = openCard();
    card->todayButton()->click();
    UiTest::pump(20);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(card->controller()->displayDate(), today);
    EXPECT_TRUE(card->calendar()->visibleDates().contains(today));
    EXPECT_EQ(card->headerText(), CalendarWidget::headerTextFor(today));
}

// Each row of the table is a width, followed by the expected visibility of the side panel, the
// header's menu button and the Today button.
TEST_F(CalendarScreen, ArrangesItselfByWidth)
{
    struct Case
    {
        int width;
        bool sidePanel;
        bool menuButton;
        bool today;
    };
    // The rows pair the limits on either side of each break. Below 600 the Today button hides.
    // From 1000 the side panel shows and the menu button hides. The view chooser stays visible at
    // every width.
    const Case cases[]
        = {{390, false, true, false}, {599, false, true, false}, {600, false, true, true},
           {999, false, true, true},  {1000, true, false, true}, {1440, true, false, true}};
    for (const Case &c : cases) {
        // Every case opens a new page at that width rather than resizing the previous one.
        CalendarWidget *card = openCard({c.width, 900});
        CalanderWidget *inside = screen->inside();
        EXPECT_EQ(inside->sidePanel()->isVisible(), c.sidePanel) << c.width;
        EXPECT_EQ(inside->header()->menuButton()->isVisible(), c.menuButton) << c.width;
        EXPECT_EQ(card->todayButton()->isVisible(), c.today) << c.width;
        EXPECT_TRUE(card->viewChooser()->isVisible()) << c.width;
    }
    // The menu button opens the side panel as a drawer.
    openCard({390, 844});
    // At phone width the side panel is hidden, so the menu button is the only way to reach the
    // chips. The 400 ms settle lets the drawer finish opening.
    screen->inside()->header()->menuButton()->click();
    settle(400);
    ASSERT_NE(screen->inside()->drawerPanel(), nullptr);
    EXPECT_TRUE(screen->inside()->drawerPanel()->isOpen());
    // The drawer carries the same four chips as the side panel.
    EXPECT_EQ(screen->inside()->drawerPanel()->chips().size(), 4);
}

// A top margin on the main area stands in for the frame's bar. The side panel, and a drawer opened
// later, must shift their lists by that inset.
TEST_F(CalendarScreen, SidePanelsStartAsLowAsTheMainAreaUnderABar)
{
    // The frame's bar lies over the page and insets the main area's content; the panels' lists
    // must start as low, or the bar hides "Create Eveny".
    openCard({1440, 900});
    CalanderWidget *inside = screen->inside();
    // The main area is the scroll area whose content widget contains the calendar card. Any other
    // scroll areas on the page are skipped.
    QScrollArea *main = nullptr;
    for (QScrollArea *area : inside->findChildren<QScrollArea *>()) {
        if (area->widget() && area->widget()->isAncestorOf(inside->calendarCard()))
            main = area;
    }
    ASSERT_NE(main, nullptr);
    // Measures where a panel's list starts: the create button's top edge in the panel's own
    // coordinates.
    auto listTop = [](SidePanel *panel) {
        return panel->createButton()->mapTo(panel, QPoint(0, 0)).y();
    };
    const int before = listTop(inside->sidePanel());
    // A 64-pixel top inset on the main content must push the side panel's list down by exactly 64.
    main->widget()->setContentsMargins(0, 64, 0, 0);
    UiTest::pump(5);
    EXPECT_EQ(listTop(inside->sidePanel()), before + 64);

    // A drawer opened later starts as low, and follows the inset as it changes.
    resizeWindow({390, 844});
    UiTest::pump(5);
    // The drawer is opened only after the inset is in place, so it has to pick up the current
    // value on opening.
    inside->openDrawer();
    settle(400);
    ASSERT_NE(inside->drawerPanel(), nullptr);
    EXPECT_GE(listTop(inside->drawerPanel()), 64);
    // Removing the inset must move the drawer's list back up, which shows the drawer keeps
    // following changes and does not just read the inset once.
    main->widget()->setContentsMargins(0, 0, 0, 0);
    UiTest::pump(5);
    EXPECT_LT(listTop(inside->drawerPanel()), 64);
}

// A long press starts a real drag, but the month grid refuses it, so no event is added.
TEST_F(CalendarScreen, ALongPressedChipIsDraggedButTheCalendarDoesNotTakeIt)
{
    CalendarWidget *card = openCard();
    SidePanel *panel = screen->inside()->sidePanel();
    // Chip 0 is all-day. Chip 1 is the timed one-hour meeting used as the dragged chip.
    ASSERT_EQ(panel->chips().size(), 4);
    DraggableEventChip *meeting = panel->chips().at(1);
    EXPECT_FALSE(meeting->event().isAllDay);
    EXPECT_EQ(meeting->event().start.secsTo(meeting->event().end), 3600);
    EXPECT_TRUE(panel->chips().at(0)->event().isAllDay);

    EventCalendar *calendar = card->calendar();
    EventCalendarMonthView *month = calendar->monthView();
    // The target is the centre of the 20 June cell in the month grid.
    const int june20 = int(calendar->visibleDates().indexOf(QDate(2025, 6, 20)));
    const QPoint target = month->cellRect(june20).center().toPoint();
    QStringList formats;
    QPoint hotSpot;
    // Both flags start true. The refusals expected later therefore prove the enter and drop events
    // were actually sent and rejected; they were not merely left unset.
    bool entered = true;
    bool dropped = true;
    // Replaces the system drag loop with a runner that records the MIME formats and hot spot,
    // delivers an enter and a drop at the target cell, and returns IgnoreAction. The old runner is
    // kept so it can be put back.
    auto previous = DragLauncher::setRunner([&](QDrag *drag, Qt::DropActions actions) {
        formats = drag->mimeData()->formats();
        hotSpot = drag->hotSpot();
        QDragEnterEvent enter(target, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(month, &enter);
        entered = enter.isAccepted();
        QDropEvent drop(target, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(month, &drop);
        dropped = drop.isAccepted();
        return Qt::IgnoreAction;
    });

    // A short press starts nothing.
    const QPoint grab(20, meeting->height() / 2);
    // The button is held for 200 ms and the test waits another 500 ms. A press this short never
    // reaches the runner, so no formats are recorded.
    QTest::mousePress(meeting, Qt::LeftButton, {}, grab);
    UiTest::pump(200);
    QTest::mouseRelease(meeting, Qt::LeftButton, {}, grab);
    UiTest::pump(500);
    EXPECT_TRUE(formats.isEmpty());

    // The button is held until the runner records formats, for up to two seconds. This is the long
    // press that starts the drag.
    QTest::mousePress(meeting, Qt::LeftButton, {}, grab);
    EXPECT_TRUE(UiTest::waitUntil([&] { return !formats.isEmpty(); }, 2000));
    QTest::mouseRelease(meeting, Qt::LeftButton, {}, grab);
    // The earlier runner is put back before the checks, so later tests use the normal drag loop.
    DragLauncher::setRunner(previous);

    // The drag carries exactly one format, the chip's calendar-event MIME type.
    EXPECT_EQ(formats,
              QStringList({QString::fromLatin1(DraggableEventChip::kCalendarEventMimeType)}));
    EXPECT_GT(hotSpot.x(), grab.x()); // held where grabbed, inside the copy's shadow margin
    EXPECT_FALSE(entered);
    EXPECT_FALSE(dropped);
    // The refused drop leaves 20 June empty and the data source still holds the eight demo events.
    EXPECT_EQ(calendar->appointmentsOn(QDate(2025, 6, 20)).size(), 0);
    EXPECT_EQ(calendar->dataSource()->count(), 8);
}

// In the day view for 12 June, the meeting sits in the 14:00–15:00 slots.
TEST_F(CalendarScreen, DayViewShowsTheMeetingInItsTimeSlots)
{
    CalendarWidget *card = openCard();
    card->controller()->setDisplayDate(QDate(2025, 6, 12));
    choose(card, CalendarViewType::day);
    EXPECT_EQ(card->calendar()->visibleDates(), QList<QDate>({QDate(2025, 6, 12)}));
    const auto placed = card->calendar()->timelineView()->timeSlots()->placedAppointments();
    ASSERT_EQ(placed.size(), 2); // the birthday party at midnight and the meeting
    const auto meeting = std::find_if(placed.begin(), placed.end(), [&](const auto &p) {
        // The meeting is found by subject, comparing against the translated text of the
        // events.meeting key.
        return card->calendar()->dataSource()->getSubject(p.index) == trKey("events.meeting");
    });
    ASSERT_NE(meeting, placed.end());
    // The check assumes 48 pixels per hour: 14:00 gives 14 × 48 = 672 and 15:00 gives 720, each
    // within 2 pixels.
    EXPECT_NEAR(meeting->rect.top(), 14 * 48, 2.0);
    EXPECT_NEAR(meeting->rect.bottom(), 15 * 48, 2.0);
}

// A language change retranslates the controls and the chip labels, but not the subjects of events
// that already exist.
TEST_F(CalendarScreen, ALanguageChangeRetranslatesTheControlsButNotTheEvents)
{
    struct BackToEnglish
    {
        // The guard's destructor restores English when the test leaves scope, even when an ASSERT
        // returns early, so later tests do not start in Spanish.
        ~BackToEnglish()
        {
            Localization::instance().setTranslations(LocaleCode {"en", {}, {}}, {});
        }
    } backToEnglish;
    CalendarWidget *card = openCard();
    // The subject of the first event is read before the switch, to compare with afterwards.
    const QString subject = card->dataSource()->getSubject(0);
    const QVariantMap calendar {
        {"today", "ES today"}, {"month", "ES month"}, {"week", "ES week"}, {"day", "ES day"}};
    // Only these keys are given Spanish strings. The checks that follow read texts built from
    // them.
    Localization::instance().setTranslations(
        LocaleCode {"es", {}, {}},
        {{"calendar", calendar}, {"events", QVariantMap {{"event_planning", "ES planning"}}}});
    UiTest::pump(20);
    EXPECT_EQ(card->todayButton()->text(), "ES today");
    QStringList views;
    // The chooser keeps its rows in month, week, day order, each renamed in place.
    for (int row = 0; row < card->viewChooser()->count(); ++row)
        views << card->viewChooser()->itemText(row);
    EXPECT_EQ(views, QStringList({"ES month", "ES week", "ES day"}));
    SidePanel *panel = screen->inside()->sidePanel();
    EXPECT_TRUE(panel->isVisible());
    ASSERT_EQ(panel->chips().size(), 4);
    // Chip 0's label comes from events.event_planning.
    EXPECT_EQ(panel->chips().at(0)->label(), "ES planning");
    // The events were made with the page and keep the language they were made in.
    EXPECT_EQ(card->dataSource()->getSubject(0), subject);
}

// Reopening the page does not keep the previous view or date.
TEST_F(CalendarScreen, ComingBackStartsAgainOnJuneInTheMonthView)
{
    CalendarWidget *card = openCard();
    choose(card, CalendarViewType::week);
    card->forwardButton()->click();
    // The second openCard builds a new page, so the week view and the step forward on the old one
    // are lost.
    card = openCard();
    EXPECT_EQ(card->controller()->view(), CalendarViewType::month);
    EXPECT_EQ(card->controller()->displayDate(), QDate(2025, 6, 1));
}

} // namespace
