#pragma once

#include <QString>
#include <QtGlobal>

// The four numbers of a countdown from a remaining time in whole seconds: whole days (not limited
// to two digits), hours modulo 24, minutes and seconds modulo 60.
struct CountdownParts
{
    qint64 days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static constexpr CountdownParts fromSeconds(qint64 remaining)
    {
        if (remaining < 0)
            remaining = 0;
        return {remaining / 86400, int(remaining / 3600 % 24), int(remaining / 60 % 60),
                int(remaining % 60)};
    }

    // A number as the cards show it: decimal, padded on the left with "0" to two digits.
    static QString text(qint64 value)
    {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }

    friend constexpr bool operator==(const CountdownParts &, const CountdownParts &) = default;
};
