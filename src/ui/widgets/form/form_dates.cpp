#include "ui/widgets/form/form_dates.h"

#include <QRegularExpression>

namespace FormDates {

QString weekdayMonthDayYear(const QDate &date, const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Drop any weekday the short format has, and widen a two-digit year.
    static const QRegularExpression weekday(QStringLiteral("d{3,}[,\\s]*"));
    format.remove(weekday);
    static const QRegularExpression year(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(year, QStringLiteral("yyyy"));
    return locale.toString(date, QStringLiteral("ddd")) + QStringLiteral(", ")
        + locale.toString(date, format.trimmed());
}

} // namespace FormDates
