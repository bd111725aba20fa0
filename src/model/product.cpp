/*
 * Supplies the demonstration products by turning a static table of literal rows into Product
 * values, one per row, in table order. Each call returns a new list that the caller owns.
 */
#include "model/product.h"

QList<Product> productList()
{
    // Row's fields are in the same order as Product's, so each brace in the table reads left to
    // right like a Product.
    struct Row
    {
        const char *id, *icon;
        bool outlined;
        const char *name, *subtitle;
        int price;
        double rating;
        int reviews;
        const char *sku;
        int stock, orders;
        const char *createdAt;
    };
    // Ratings are doubles below 5, and a review count may be zero, as in the tenth row. The
    // createdAt strings are display text and are not in date order.
    static const Row rows[] = {
        {"#1", "ac_unit", false, "Mints - Striped Red", "Scallops 60/80 lqf", 54, 2.49, 42, "RCII",
         72, 10, "20 Jul 2022 3:52 PM"},
        {"#2", "local_pizza", true, "Pasta - Ravioli", "Chocolate - Mi - Amere Semi", 35, 4.66, 82,
         "RDS.A", 64, 45, "26 Mar 2023 4:32 AM"},
        {"#3", "ramen_dining", true, "Soup - Campbells Chili", "Tomatoes - Cherry, Yellow", 27,
         3.05, 66, "STNG", 21, 53, "18 May 2022 9:56 PM"},
        {"#4", "grass", false, "Fennel - Seeds", "Squid - U - 10 Thailand", 124, 0.59, 55, "FEUZ",
         56, 13, "21 Apr 2022 5:32 PM"},
        {"#5", "sports_bar", true, "Salt - Celery", "Gatorade - Lemon Lime", 25, 1.42, 10, "VER",
         78, 30, "01 Jan 2023 7:15 AM"},
        {"#6", "bakery_dining", true, "Flour - Chickpea", "Sweet Pea Sprouts", 131, 4.05, 24, "HDS",
         50, 11, "09 Apr 2023 10:41 AM"},
        {"#7", "fastfood", true, "Chips - Miss Vickies", "Extract - Almond", 52, 3.35, 6, "MACQW",
         63, 62, "24 Jun 2022 11:25 AM"},
        {"#8", "icecream", true, "Ice Cream - Super Sandwich", "Bread - Wheat Baguette", 87, 0.96,
         38, "AA", 44, 63, "06 Jul 2022 11:37 AM"},
        {"#9", "wine_bar", true, "Alize Gold Passion", "Lid - Translucent, 3.5 And 6 Oz", 113, 3.25,
         64, "EVOK", 72, 23, "10 Jul 2022 0:19 AM"},
        {"#10", "eco", true, "Mushrooms - Honey", "Lemon Balm - Fresh", 98, 3.51, 0, "TDG", 64, 5,
         "06 Aug 2022 4:14 AM"},
    };
    QList<Product> out;
    // The designated initialisers map the short Row names, such as reviews to reviewCount, onto
    // Product fields. fromLatin1 is enough because these literals are plain ASCII.
    for (const Row &r : rows)
        out << Product {.id = QString::fromLatin1(r.id),
                        .icon = QString::fromLatin1(r.icon),
                        .iconOutlined = r.outlined,
                        .name = QString::fromLatin1(r.name),
                        .subtitle = QString::fromLatin1(r.subtitle),
                        .price = r.price,
                        .rating = r.rating,
                        .reviewCount = r.reviews,
                        .sku = QString::fromLatin1(r.sku),
                        .stock = r.stock,
                        .orders = r.orders,
                        .createdAt = QString::fromLatin1(r.createdAt)};
    return out;
}
