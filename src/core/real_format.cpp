/*
 * Writes the shortest 'f' form of the value and adds ".0" when there is no decimal point.
 * Infinities and NaN are left unchanged.
 */
#include "core/real_format.h"

#include <QLocale>

QString formatReal(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1String("inf"))
        && !text.contains(QLatin1String("nan")))
        text += QLatin1String(".0");
    return text;
}
