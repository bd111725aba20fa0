#pragma once

#include "ui/widgets/calendar/calendar_data_source.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

// One calendar entry; its subject is already translated.
struct Event
{
    QString subject;
    QDateTime start;
    QDateTime end;
    QColor color;
    bool isAllDay = false;
};

// The calendar's view of a list of events.
class EventDataSource : public CalendarDataSource
{
public:
    explicit EventDataSource(QList<Event> events);

    int count() const override { return int(m_events.size()); }
    QDateTime getStartTime(int index) const override { return m_events.at(index).start; }
    QDateTime getEndTime(int index) const override { return m_events.at(index).end; }
    QString getSubject(int index) const override { return m_events.at(index).subject; }
    QColor getColor(int index) const override { return m_events.at(index).color; }
    bool isAllDay(int index) const override { return m_events.at(index).isAllDay; }

private:
    QList<Event> m_events;
};

// The eight demonstration events of June 2025, subjects in the current language.
QList<Event> getInitialEvents();
