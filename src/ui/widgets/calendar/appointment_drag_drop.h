#pragma once

#include <QPoint>

class EventCalendar;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;
class QWidget;

// Dragging appointments between the places of a calendar view: a press on an appointment
// arms it, a move past the platform's drag distance starts its drag; while the calendar allows
// drag and drop, a dragged appointment is taken over a place the view can drop it on, and a
// drop there hands over the appointment's index for the view to move it.
class AppointmentDragDrop
{
public:
    explicit AppointmentDragDrop(EventCalendar *calendar);

    // A press at `pos` on appointment `index` (-1: on none).
    void press(QPoint pos, int index);
    // Starts the armed appointment's drag from `source` once the mouse has moved far enough.
    void move(QMouseEvent *event, QWidget *source);

    void enter(QDragEnterEvent *event) const;
    // `droppable`: whether the place under the drag takes an appointment.
    void hover(QDragMoveEvent *event, bool droppable) const;
    // The index of the appointment dropped on a `droppable` place, or -1 after ignoring a drop
    // the view must not take. The view moves the appointment and accepts the drop.
    int drop(QDropEvent *event, bool droppable) const;

private:
    EventCalendar *m_calendar;
    QPoint m_pressPos;
    int m_pressed = -1;
};
