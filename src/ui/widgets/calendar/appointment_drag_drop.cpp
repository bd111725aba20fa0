/*
 * Follows the press-then-move gesture that starts an appointment drag and judges drag events for a
 * calendar view. The view calls press on a mouse press and move on each mouse move. It calls
 * enter, hover and drop on the drag events, passing whether the place under the pointer takes a
 * drop.
 */
#include "ui/widgets/calendar/appointment_drag_drop.h"

#include "ui/widgets/calendar/calendar_appointment.h"
#include "ui/widgets/calendar/event_calendar.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {
bool isAppointmentDrag(const QMimeData *mime)
{
    // A null MIME payload counts as no appointment drag.
    return mime && mime->hasFormat(QString::fromLatin1(kCalendarAppointmentMimeType));
}
} // namespace

AppointmentDragDrop::AppointmentDragDrop(EventCalendar *calendar)
    : m_calendar(calendar)
{ }

void AppointmentDragDrop::press(QPoint pos, int index)
{
    m_pressPos = pos;
    m_pressed = index;
}

void AppointmentDragDrop::move(QMouseEvent *event, QWidget *source)
{
    if (m_pressed < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    // Moves shorter than the platform's drag distance, measured as a Manhattan length from the
    // press, keep the press armed without dragging.
    if ((event->position().toPoint() - m_pressPos).manhattanLength()
        < QApplication::startDragDistance())
        return;
    const int index = m_pressed;
    // Disarming before the drag starts stops later moves of the same press from starting a second
    // drag.
    m_pressed = -1;
    m_calendar->startAppointmentDrag(index, source);
}

void AppointmentDragDrop::enter(QDragEnterEvent *event) const
{
    // Entry has no place to judge, so any appointment drag is accepted while drag and drop is
    // allowed; hover then refuses places that take no drop.
    if (m_calendar->allowDragAndDrop() && isAppointmentDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AppointmentDragDrop::hover(QDragMoveEvent *event, bool droppable) const
{
    if (m_calendar->allowDragAndDrop() && isAppointmentDrag(event->mimeData()) && droppable)
        event->acceptProposedAction();
    else
        event->ignore();
}

int AppointmentDragDrop::drop(QDropEvent *event, bool droppable) const
{
    bool ok = false;
    // The payload is parsed as the appointment's index; a payload that is not a number leaves ok
    // false, and a negative one is refused too, so both drops are ignored.
    const int index = isAppointmentDrag(event->mimeData())
        ? event->mimeData()->data(QString::fromLatin1(kCalendarAppointmentMimeType)).toInt(&ok)
        : -1;
    if (!m_calendar->allowDragAndDrop() || !ok || index < 0 || !droppable) {
        event->ignore();
        return -1;
    }
    return index;
}
