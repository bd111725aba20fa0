#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

// What a calendar asks of its appointments: how many there are and, for each index, its start,
// end, subject, colour and whether it lasts all day. The calendar never changes the source.
class CalendarDataSource
{
public:
    virtual ~CalendarDataSource() = default;

    virtual int count() const = 0;
    virtual QDateTime getStartTime(int index) const = 0;
    virtual QDateTime getEndTime(int index) const = 0;
    virtual QString getSubject(int index) const = 0;
    virtual QColor getColor(int index) const = 0;
    virtual bool isAllDay(int index) const = 0;
};
