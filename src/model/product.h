#pragma once

#include <QList>
#include <QString>

// One product of the product list.
struct Product
{
    QString id; // "#1" … "#10"
    QString icon; // a Material icon name
    bool iconOutlined = false;
    QString name;
    QString subtitle; // a second descriptive line
    int price = 0; // whole dollars
    double rating = 0;
    int reviewCount = 0;
    QString sku;
    int stock = 0;
    int orders = 0;
    QString createdAt; // already formatted, "20 Jul 2022 3:52 PM"
};

// The ten demonstration products, in list order.
QList<Product> productList();
