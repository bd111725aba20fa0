#pragma once

#include "ui/widgets/calendar/calendar_appointment.h"
#include "ui/widgets/calendar/calendar_controller.h"
#include "ui/widgets/calendar/calendar_view_type.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QWidget>

class EventCalendarMonthView;
class CalendarTimelineView;
class QStackedLayout;

// A calendar of appointments in a month grid (6 weeks of 7 days), a week or a day of time
// slots, chosen by its controller together with the display date. It installs the controller's
// forward and backward steps, reports every change of the visible dates (viewChanged), paints
// the appointments through an appointment builder, moves them by drag and drop when allowed,
// and lets the keyboard walk from day to day (arrows, Page Up/Down, Home; Return and Space
// activate the day as a click does). Colours come from
// the installed theme at paint time; weekday and month names follow the interface language,
// and the grid mirrors in a right-to-left layout.
class EventCalendar : public QWidget
{
    Q_OBJECT

public:
    using DragEndHandler = std::function<void(int index, const QDateTime &newStart)>;

    explicit EventCalendar(QWidget *parent = nullptr);
    ~EventCalendar() override;

    void setController(CalendarController *controller);
    CalendarController *controller() const { return m_controller; }
    void setDataSource(const CalendarDataSource *source);
    const CalendarDataSource *dataSource() const { return m_source; }
    void setAppointmentBuilder(AppointmentBuilder builder);
    // Height of the calendar's own title band (0 hides it).
    void setHeaderHeight(int height);
    int headerHeight() const { return m_headerHeight; }
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek firstDayOfWeek() const { return m_firstDay; }
    void setAllowDragAndDrop(bool allow);
    bool allowDragAndDrop() const { return m_allowDragAndDrop; }
    void setDragEndHandler(DragEndHandler handler);

    CalendarViewType view() const;
    QList<QDate> visibleDates() const { return m_visibleDates; }
    // The day the keyboard stands on.
    QDate selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDate &date);
    // What a click on a day does (and Return or Space on the selected day): selects it and
    // reports it as activated.
    void activateDate(const QDate &date);
    QLocale calendarLocale() const;

    // Appointments on `day` (all-day ones first, then by start), with moves applied.
    QList<int> appointmentsOn(const QDate &day) const;
    QDateTime startOf(int index) const;
    QDateTime endOf(int index) const;
    // Moves an appointment to begin at `start`, keeping its length; reports the drag's end.
    void moveAppointment(int index, const QDateTime &start);

    // Draws the appointments of one box through the builder (or the default look).
    void paintAppointment(QPainter &painter, const CalendarAppointmentDetails &details) const;
    // Starts dragging appointment `index` (from a view, on press and move).
    void startAppointmentDrag(int index, QWidget *from);

    EventCalendarMonthView *monthView() const { return m_month; }
    CalendarTimelineView *timelineView() const { return m_timeline; }

signals:
    // The visible dates changed (navigation, view change, a new display date).
    void viewChanged(const QList<QDate> &visibleDates);
    void selectedDateChanged(const QDate &date);
    // A day was clicked, or Return or Space was pressed on it.
    void dateActivated(const QDate &date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void step(int direction);
    void moveSelection(int days);

    QPointer<CalendarController> m_controller;
    const CalendarDataSource *m_source = nullptr;
    AppointmentBuilder m_builder;
    DragEndHandler m_dragEnd;
    int m_headerHeight = 40;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    bool m_allowDragAndDrop = false;
    QList<QDate> m_visibleDates;
    QDate m_selectedDate;
    QHash<int, qint64> m_shifts; // seconds each moved appointment was shifted by
    QStackedLayout *m_stack;
    EventCalendarMonthView *m_month;
    CalendarTimelineView *m_timeline;
};
