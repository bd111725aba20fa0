#pragma once

#include "ui/widgets/calendar/calendar_view_type.h"

#include <QDate>
#include <QObject>
#include <functional>

// Holds what a calendar shows (the view and the display date) and lets its owner step forward
// and backward. The stepping operations are installed by the calendar that the controller is
// given to; before that they do nothing.
class CalendarController : public QObject
{
    Q_OBJECT

public:
    explicit CalendarController(QObject *parent = nullptr);

    CalendarViewType view() const { return m_view; }
    void setView(CalendarViewType view);

    QDate displayDate() const { return m_displayDate; }
    void setDisplayDate(const QDate &date);

    void forward();
    void backward();
    void installNavigation(std::function<void()> forward, std::function<void()> backward);
    bool hasNavigation() const { return bool(m_forward); }

signals:
    void viewChanged(CalendarViewType view);
    void displayDateChanged(const QDate &date);

private:
    CalendarViewType m_view = CalendarViewType::month;
    QDate m_displayDate = QDate::currentDate();
    std::function<void()> m_forward;
    std::function<void()> m_backward;
};
