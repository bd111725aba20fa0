#pragma once

#include "ui/widgets/calendar/appointment_drag_drop.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QWidget>

class EventCalendar;

// The hourly slots of the week and day views: an hour ruler at the start and one column per
// visible day, with each timed appointment placed by its start and end (at least half an hour
// high). Appointments that overlap share their day's column side by side.
class CalendarTimeSlots : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarTimeSlots(EventCalendar *calendar);

    struct Placed
    {
        int index;
        QDate date;
        QRectF rect;
    };
    // Every timed appointment box of the visible days, in drawing order.
    QList<Placed> placedAppointments() const;
    // The column of visible day `dayIndex`, mirrored in a right-to-left layout.
    QRectF dayColumn(int dayIndex) const;
    // The day and time under `pos` (snapped to 15 minutes), invalid outside the day columns.
    QDateTime dateTimeAt(const QPointF &pos) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    EventCalendar *m_calendar;
    AppointmentDragDrop m_drag;
};
