#pragma once

#include <QWidget>

class CalendarTimeSlots;
class EventCalendar;
class QScrollArea;

// The week and day views of an EventCalendar: a band with each day's weekday and date (and its
// all-day appointments) over a scrolling column of hourly time slots.
class CalendarTimelineView : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarTimelineView(EventCalendar *calendar);

    CalendarTimeSlots *timeSlots() const { return m_slots; }
    QScrollArea *scrollArea() const { return m_scroll; }
    void setAcceptAppointmentDrops(bool accept);
    // Re-reads the calendar (dates, appointments) and repaints.
    void refresh();
    // Height of the band above the time slots.
    int bandHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int allDayRows() const;

    EventCalendar *m_calendar;
    QScrollArea *m_scroll;
    CalendarTimeSlots *m_slots;
};
