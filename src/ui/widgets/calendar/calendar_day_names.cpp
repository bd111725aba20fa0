/*
 * Chooses between short and narrow weekday names by measuring all seven short names against the
 * column width less 4 pixels. A single name that is too wide switches every column to narrow
 * names.
 */
#include "ui/widgets/calendar/calendar_day_names.h"

#include <QFontMetricsF>

namespace CalendarDayNames {

QLocale::FormatType fittingFormat(const QFontMetricsF &metrics, const QLocale &locale,
                                  qreal columnWidth)
{
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (metrics.horizontalAdvance(locale.dayName(day, QLocale::ShortFormat)) > columnWidth - 4)
            return QLocale::NarrowFormat;
    }
    return QLocale::ShortFormat;
}

} // namespace CalendarDayNames
