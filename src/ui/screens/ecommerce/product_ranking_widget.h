#pragma once

#include "ui/screens/ecommerce/dashboard_card.h"

// "Product Ranking": one row per ranked product with its picture tile, name, brand, price and
// stock, and the units sold at the end.
class ProductRankingWidget : public DashboardCard
{
    Q_OBJECT

public:
    explicit ProductRankingWidget(QWidget *parent = nullptr);

    // The price and stock line of a product row, e.g. "$589.0" and "stock: 87".
    static QString priceText(double price);
    static QString stockText(int stock);
};
