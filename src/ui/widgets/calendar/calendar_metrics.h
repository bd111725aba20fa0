#pragma once

// Fixed geometry of the calendar views, in logical pixels.
namespace CalendarMetrics {
inline constexpr int kDayNamesHeight = 28; // month view: the row of weekday names
inline constexpr int kDateBadge = 22; // circle behind a cell's date number
inline constexpr int kMonthAppointment = 16; // height of an appointment in a month cell
inline constexpr int kMonthAppointmentGap = 2;
inline constexpr int kDayHeaderHeight = 52; // week and day views: weekday and date per column
inline constexpr int kRulerWidth = 56; // week and day views: the column of hour labels
inline constexpr int kHourHeight = 48;
inline constexpr int kMinimumAppointmentMinutes = 30; // shortest box in the time slots
inline constexpr int kAllDayRow = 22;
inline constexpr int kDropSnapMinutes = 15;
} // namespace CalendarMetrics
