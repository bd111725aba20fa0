#pragma once

#include <QList>
#include <QString>

// The demonstration records of the eCommerce dashboard, immutable and built with all fields.

struct ProductRankingData
{
    QString productName;
    QString brand;
    double price;
    int stock;
    int sold;
    QString image; // a picture of the asset set
};

struct VisitorRegionData
{
    QString country;
    int users;
    double usersPercent;
    int sessions;
    double sessionsPercent;
    double bounceRate;
};

struct BrowserStaticsData
{
    QString browser;
    int users;
    double usersPercent;
    double bounceRate;
};

namespace EcommerceData {
const QList<ProductRankingData> &productRankings();
const QList<VisitorRegionData> &visitorRegions();
const QList<BrowserStaticsData> &browserStatics();
} // namespace EcommerceData
