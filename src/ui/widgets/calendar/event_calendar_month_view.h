#pragma once

#include "ui/widgets/calendar/appointment_drag_drop.h"

#include <QDate>
#include <QWidget>

class EventCalendar;

// The month grid of an EventCalendar: a row of weekday names over 6 × 7 day cells, each with its
// date (today in a filled circle, days of other months muted) and as many appointments as fit,
// the rest counted as "+n". A click selects a day; appointments can be dragged to another day.
class EventCalendarMonthView : public QWidget
{
    Q_OBJECT

public:
    explicit EventCalendarMonthView(EventCalendar *calendar);

    // The cell of visible date `index` (0 to 41), mirrored in a right-to-left layout.
    QRectF cellRect(int index) const;
    // The visible date under `pos`, invalid outside the cells.
    QDate dateAt(const QPointF &pos) const;
    // The appointment drawn under `pos`, -1 when none.
    int appointmentAt(const QPointF &pos) const;
    // How many appointments a cell has room for.
    int appointmentRows() const;
    // The box of the appointment in `row` of a day cell.
    QRectF appointmentRect(const QRectF &cell, int row) const;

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
