/*
 * Keeps the view and display date and emits a change signal only when a setter gets a new value.
 * Forwards forward() and backward() to the last steps installed; until installNavigation runs, or
 * after it gets empty functions, stepping does nothing.
 */
#include "ui/widgets/calendar/calendar_controller.h"

CalendarController::CalendarController(QObject *parent)
    : QObject(parent)
{ }

void CalendarController::setView(CalendarViewType view)
{
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged(view);
}

void CalendarController::setDisplayDate(const QDate &date)
{
    // An invalid date is ignored rather than stored.
    if (!date.isValid() || date == m_displayDate)
        return;
    m_displayDate = date;
    emit displayDateChanged(date);
}

void CalendarController::forward()
{
    if (m_forward)
        m_forward();
}

void CalendarController::backward()
{
    if (m_backward)
        m_backward();
}

void CalendarController::installNavigation(std::function<void()> forward,
                                           std::function<void()> backward)
{
    m_forward = std::move(forward);
    m_backward = std::move(backward);
}
