// The date arithmetic of the calendar views: which dates a view shows, how it steps, on which
// days an appointment stands, and how overlapping appointments share a column.

#include "ui/widgets/calendar/calendar_dates.h"

#include <gtest/gtest.h>

using CalendarDates::Interval;
using CalendarDates::Placement;

namespace {

struct VisibleCase
{
    CalendarViewType view;
    QDate date;
    Qt::DayOfWeek firstDay;
    QDate first;
    QDate last;
};

class VisibleDates : public ::testing::TestWithParam<VisibleCase>
{
};

TEST_P(VisibleDates, RunFromTheFirstShownDayToTheLast)
{
    const VisibleCase &c = GetParam();
    const QList<QDate> dates = CalendarDates::visibleDates(c.view, c.date, c.firstDay);
    ASSERT_FALSE(dates.isEmpty());
    EXPECT_EQ(dates.first(), c.first);
    EXPECT_EQ(dates.last(), c.last);
    for (int i = 1; i < dates.size(); ++i)
        EXPECT_EQ(dates[i - 1].daysTo(dates[i]), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Views, VisibleDates,
    ::testing::Values(
        // June 2025 begins on a Sunday: a whole week of May leads the 6 × 7 grid.
        VisibleCase {
            CalendarViewType::month, {2025, 6, 1}, Qt::Sunday, {2025, 5, 25}, {2025, 7, 5}},
        VisibleCase {
            CalendarViewType::month, {2025, 6, 30}, Qt::Sunday, {2025, 5, 25}, {2025, 7, 5}},
        // March 2025 begins on a Saturday: six days of February lead.
        VisibleCase {
            CalendarViewType::month, {2025, 3, 15}, Qt::Sunday, {2025, 2, 23}, {2025, 4, 5}},
        VisibleCase {
            CalendarViewType::month, {2025, 6, 1}, Qt::Monday, {2025, 5, 26}, {2025, 7, 6}},
        VisibleCase {
            CalendarViewType::week, {2025, 6, 12}, Qt::Sunday, {2025, 6, 8}, {2025, 6, 14}},
        VisibleCase {CalendarViewType::week, {2025, 6, 8}, Qt::Sunday, {2025, 6, 8}, {2025, 6, 14}},
        VisibleCase {
            CalendarViewType::week, {2025, 12, 31}, Qt::Sunday, {2025, 12, 28}, {2026, 1, 3}},
        VisibleCase {
            CalendarViewType::day, {2025, 6, 12}, Qt::Sunday, {2025, 6, 12}, {2025, 6, 12}}));

TEST(CalendarDates, MonthGridHasSixWeeksAndTheMonthInTheMiddle)
{
    const QList<QDate> dates
        = CalendarDates::visibleDates(CalendarViewType::month, QDate(2025, 6, 1), Qt::Sunday);
    ASSERT_EQ(dates.size(), 42);
    EXPECT_EQ(dates.at(dates.size() / 2), QDate(2025, 6, 15));
    EXPECT_EQ(dates.first().dayOfWeek(), Qt::Sunday);
}

TEST(CalendarDates, StepsByTheViewsPeriod)
{
    EXPECT_EQ(CalendarDates::step(CalendarViewType::month, QDate(2025, 1, 31), 1),
              QDate(2025, 2, 28));
    EXPECT_EQ(CalendarDates::step(CalendarViewType::month, QDate(2025, 1, 15), -1),
              QDate(2024, 12, 15));
    EXPECT_EQ(CalendarDates::step(CalendarViewType::week, QDate(2025, 6, 28), 1),
              QDate(2025, 7, 5));
    EXPECT_EQ(CalendarDates::step(CalendarViewType::day, QDate(2025, 6, 1), -1),
              QDate(2025, 5, 31));
}

struct OccursCase
{
    QDateTime start;
    QDateTime end;
    QDate day;
    bool on;
};

TEST(CalendarDates, AppointmentsStandOnTheirDaysOnly)
{
    const QDateTime june8(QDate(2025, 6, 8), QTime(0, 0));
    const QDateTime june12at14(QDate(2025, 6, 12), QTime(14, 0));
    const QDateTime lateJune12(QDate(2025, 6, 12), QTime(22, 0));
    const QDateTime midnightJune13(QDate(2025, 6, 13), QTime(0, 0));
    const OccursCase cases[] = {
        // A zero-length appointment at midnight belongs to the day that midnight begins.
        {june8, june8, {2025, 6, 8}, true},
        {june8, june8, {2025, 6, 7}, false},
        {june8, june8, {2025, 6, 9}, false},
        {june12at14, june12at14.addSecs(3600), {2025, 6, 12}, true},
        {june12at14, june12at14.addSecs(3600), {2025, 6, 13}, false},
        // Ending at midnight does not reach into the next day.
        {lateJune12, midnightJune13, {2025, 6, 12}, true},
        {lateJune12, midnightJune13, {2025, 6, 13}, false},
        {lateJune12, midnightJune13.addSecs(60), {2025, 6, 13}, true},
        // An end before the start counts as the start's moment.
        {june12at14, june12at14.addSecs(-60), {2025, 6, 12}, true},
    };
    for (const OccursCase &c : cases) {
        EXPECT_EQ(CalendarDates::occursOn(c.start, c.end, c.day), c.on)
            << c.start.toString(Qt::ISODate).toStdString() << " on "
            << c.day.toString(Qt::ISODate).toStdString();
    }
}

TEST(CalendarDates, OverlappingAppointmentsShareTheWidth)
{
    const qint64 h = 3600;
    // Two overlap; the third stands alone later.
    QList<Placement> p = CalendarDates::placeSideBySide(
        {{14 * h, 15 * h}, {14 * h + h / 2, 15 * h + h / 2}, {16 * h, 17 * h}});
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].column, 0);
    EXPECT_EQ(p[1].column, 1);
    EXPECT_EQ(p[0].columns, 2);
    EXPECT_EQ(p[1].columns, 2);
    EXPECT_EQ(p[2].column, 0);
    EXPECT_EQ(p[2].columns, 1);

    // A chain: the third reuses the first column once the first has ended; all share two.
    p = CalendarDates::placeSideBySide({{9 * h, 11 * h}, {10 * h, 12 * h}, {11 * h, 13 * h}});
    EXPECT_EQ(p[2].column, 0);
    for (const Placement &placement : p)
        EXPECT_EQ(placement.columns, 2);

    // Given out of order, the earlier one still takes the first column.
    p = CalendarDates::placeSideBySide({{10 * h, 11 * h}, {9 * h, 12 * h}});
    EXPECT_EQ(p[1].column, 0);
    EXPECT_EQ(p[0].column, 1);
}

} // namespace
