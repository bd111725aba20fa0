/*
 * Holds the dashboard's fixed demonstration records in function-local static lists. Each list is
 * built once, on its first call, and returned by const reference, so every caller shares one copy
 * that lasts until the program exits.
 */
#include "ui/screens/ecommerce/ecommerce_data.h"

namespace EcommerceData {

const QList<ProductRankingData> &productRankings()
{
    // Fields in order: name, brand, price, stock, units sold, and the asset path of the picture.
    static const QList<ProductRankingData> list {
        {"iPhone 14 Pro Max", "Apple", 1399, 382, 1083, "products/product-1"},
        {"OnePlus 10 Pro", "OnePlus", 589, 87, 738, "products/product-2"},
        {"Galaxy s23 Ultra", "Samsung", 1199, 80, 738, "products/product-3"},
        {"Pixel 7 Pro", "Google", 749, 65, 642, "products/product-4"},
        {"Mate 50 Pro", "Huawei", 1650, 128, 567, "products/product-5"},
    };
    return list;
}

const QList<VisitorRegionData> &visitorRegions()
{
    // Fields in order: country, users, users percent, sessions, sessions percent, bounce rate.
    static const QList<VisitorRegionData> list {
        {"United Kingdom", 228, 11.62, 460, 13.57, 36.09},
        {"United States", 178, 9.07, 256, 7.55, 42.97},
        {"China", 162, 8.26, 293, 8.64, 37.2},
        {"Indonesia", 102, 5.2, 199, 5.87, 37.19},
        {"Brazil", 97, 4.94, 213, 6.28, 36.15},
    };
    return list;
}

const QList<BrowserStaticsData> &browserStatics()
{
    static const QList<BrowserStaticsData> list {
        {"Chrome", 1392, 71.31, 36.99}, {"Firefox", 220, 11.27, 42.11}, {"Edge", 147, 7.53, 43.79},
        {"Safari", 98, 5.02, 32.98},    {"Opera", 39, 2, 36.1},
    };
    return list;
}

} // namespace EcommerceData
