#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace FormDates {
// A date as short weekday, month, day and year in the locale's own order and separators
// ("Sun, 7/25/2021" in American English): the locale's short date with a four-digit year,
// after the short weekday name.
QString weekdayMonthDayYear(const QDate &date, const QLocale &locale = QLocale::system());
} // namespace FormDates
