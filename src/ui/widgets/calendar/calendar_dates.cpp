/*
 * Computes, without widgets, which dates each view shows and how far one navigation step moves the
 * display date. It also decides whether an appointment falls on a day, and how overlapping timed
 * appointments split a column. placeSideBySide works on plain second counts, so callers convert
 * times to seconds before calling it.
 */
#include "ui/widgets/calendar/calendar_dates.h"

#include <algorithm>
#include <numeric>

namespace CalendarDates {

namespace {
// Position of `date` in a week beginning on `firstDay`, 0 to 6. Adding kDaysPerWeek keeps the left
// operand of % non-negative. E.g. a Wednesday (3) in weeks starting Sunday (7): (3 - 7 + 7) % 7 =
// 3.
int daysAfterFirst(const QDate &date, Qt::DayOfWeek firstDay)
{
    return (date.dayOfWeek() - int(firstDay) + kDaysPerWeek) % kDaysPerWeek;
}
} // namespace

QList<QDate> visibleDates(CalendarViewType view, const QDate &date, Qt::DayOfWeek firstDay)
{
    QDate start;
    int count = 0;
    switch (view) {
    case CalendarViewType::month: {
        const QDate first(date.year(), date.month(), 1);
        int lead = daysAfterFirst(first, firstDay);
        // E.g. a month whose 1st is a Monday, with firstDay Monday: lead 0 becomes 7, so the grid
        // begins on the Monday a week earlier.
        if (lead == 0)
            lead = kDaysPerWeek;
        start = first.addDays(-lead);
        // 42 cells hold any month, since 31 days plus at most 7 leading days is 38.
        count = kMonthRows * kDaysPerWeek;
        break;
    }
    case CalendarViewType::week:
        start = date.addDays(-daysAfterFirst(date, firstDay));
        count = kDaysPerWeek;
        break;
    case CalendarViewType::day:
        start = date;
        count = 1;
        break;
    }
    QList<QDate> dates;
    dates.reserve(count);
    for (int i = 0; i < count; ++i)
        dates << start.addDays(i);
    return dates;
}

QDate step(CalendarViewType view, const QDate &date, int direction)
{
    switch (view) {
    case CalendarViewType::month:
        return date.addMonths(direction);
    case CalendarViewType::week:
        // Widened to qint64 before multiplying, to match the type addDays takes.
        return date.addDays(qint64(kDaysPerWeek) * direction);
    case CalendarViewType::day:
        // The day view falls through to a one-day step.
        break;
    }
    return date.addDays(direction);
}

bool occursOn(const QDateTime &start, const QDateTime &end, const QDate &day)
{
    const QDateTime dayStart(day, QTime(0, 0));
    const QDateTime nextDay(day.addDays(1), QTime(0, 0));
    // A reversed span (end before start) is treated as a single moment at its start, like a
    // zero-length one.
    if (end <= start)
        return start >= dayStart && start < nextDay;
    // Half-open overlap test. One from 23:00 to 01:00 is on both days, while one ending exactly at
    // dayStart is not on the day.
    return start < nextDay && end > dayStart;
}

QList<Placement> placeSideBySide(const QList<Interval> &intervals)
{
    QList<Placement> placements(intervals.size());
    QList<int> order(intervals.size());
    std::iota(order.begin(), order.end(), 0);
    // Visits intervals by start, the longer one first on equal starts, so it takes the lower
    // column; stable_sort keeps input order for exact ties.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (intervals[a].start != intervals[b].start)
            return intervals[a].start < intervals[b].start;
        return intervals[a].end > intervals[b].end;
    });

    QList<int> cluster; // indexes of the current group of overlapping intervals
    QList<qint64> columnEnds; // end of the last interval in each column of the group
    qint64 clusterEnd = 0;
    auto closeCluster = [&] {
        for (int i : std::as_const(cluster))
            placements[i].columns = int(columnEnds.size());
        cluster.clear();
        columnEnds.clear();
    };
    for (int i : std::as_const(order)) {
        const Interval &iv = intervals[i];
        // A reversed interval counts as ending at its start.
        const qint64 end = std::max(iv.end, iv.start);
        // An interval starting at or after the group's latest end overlaps no member, so the group
        // is closed and columns begin again at 0.
        if (!cluster.isEmpty() && iv.start >= clusterEnd)
            closeCluster();
        int column = 0;
        // Finds the first column whose last interval has ended by iv.start. Intervals that only
        // touch (end == start) share a column.
        while (column < columnEnds.size() && columnEnds[column] > iv.start)
            ++column;
        if (column == columnEnds.size())
            columnEnds << end;
        else
            columnEnds[column] = end;
        placements[i].column = column;
        // Tracks the latest end of the group, so a chain of overlaps keeps it open.
        clusterEnd = cluster.isEmpty() ? end : std::max(clusterEnd, end);
        cluster << i;
    }
    // Closes the final group. With no intervals this does nothing and an empty list is returned.
    closeCluster();
    return placements;
}

} // namespace CalendarDates
