#pragma once

#include <QString>

// One row of the responsive table.
struct ResponsiveTableData
{
    int number = 0; // 1 to 9, the "#" column
    QString firstName;
    QString lastName;
    QString userName; // begins with "@"
    QString department;
};
