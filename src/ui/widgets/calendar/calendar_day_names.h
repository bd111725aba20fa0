#pragma once

#include <QLocale>

class QFontMetricsF;

// The weekday names over the calendar's day columns.
namespace CalendarDayNames {

// The short names while every one of them fits `columnWidth` (less a little room), else the
// narrow ones: some locales' short names are their full names.
QLocale::FormatType fittingFormat(const QFontMetricsF &metrics, const QLocale &locale,
                                  qreal columnWidth);

} // namespace CalendarDayNames
