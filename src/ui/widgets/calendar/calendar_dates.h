#pragma once

#include "ui/widgets/calendar/calendar_view_type.h"

#include <QDate>
#include <QDateTime>
#include <QList>

// The date arithmetic of the calendar views, free of widgets.
namespace CalendarDates {

// Cells of the month grid: 6 rows of 7 days.
inline constexpr int kMonthRows = 6;
inline constexpr int kDaysPerWeek = 7;

// The dates a view shows around `date`: 42 for a month (always beginning in the month before,
// a whole week of it when the month starts on `firstDay`), the 7 days of its week, or the day.
QList<QDate> visibleDates(CalendarViewType view, const QDate &date, Qt::DayOfWeek firstDay);

// The display date one step forward (+1) or backward (-1): a month, a week or a day.
QDate step(CalendarViewType view, const QDate &date, int direction);

// Whether an appointment from `start` to `end` is on `day`. An appointment that starts and ends
// at the same moment is on the day of that moment (midnight included); one that ends at
// midnight is not on the day that midnight begins.
bool occursOn(const QDateTime &start, const QDateTime &end, const QDate &day);

// Side-by-side placement of overlapping appointments in a time-slot column.
struct Placement
{
    int column = 0;
    int columns = 1;
};

struct Interval
{
    qint64 start = 0; // seconds
    qint64 end = 0;
};

// One placement per interval (same order): intervals that overlap, directly or through a chain
// of others, share the width; each takes the first column free at its start.
QList<Placement> placeSideBySide(const QList<Interval> &intervals);

} // namespace CalendarDates
