#pragma once

#include <QString>

// One row of a basic table.
struct SimpleTableData
{
    int id = 0;
    QString customerName;
    QString mobileNumber; // ten digits
    int amount = 0;
};
