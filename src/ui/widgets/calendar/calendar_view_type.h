#pragma once

// The arrangements a calendar can show: a 6 × 7 month grid, a week or one day of time slots.
enum class CalendarViewType { month, week, day };
