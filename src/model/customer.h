#pragma once

#include <QList>
#include <QString>

// One customer of the customer table.
struct Customer
{
    int id = 0;
    QString fullName;
    QString surname; // the second line of the name cell
    QString icon; // a Material icon name
    bool iconOutlined = false;
    QString phoneNumber; // "ddd-ddd-dddd"
    int balance = 0; // whole dollars
    int orders = 0;
    QString lastOrderAt; // already formatted, "07 Oct 2022 9:43 AM"
};

// The ten demonstration customers, in id order.
QList<Customer> generateCustomerData();
