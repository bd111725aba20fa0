/*
 * Returns the single demonstration product detail, built from literals on each call, with its
 * sizes, colours, per-size stock, shipping and discount facts, tags and picture paths.
 */
#include "model/product_detail.h"

ProductDetail productDetail()
{
    // The pattern has one %1 slot that arg fills, so jacket.arg(2) gives
    // assets/images/jacket2.jpeg.
    const QString jacket = QStringLiteral("assets/images/jacket%1.jpeg");
    // The five images reuse three pictures, with the first two repeated. The sizes and the stock
    // entries both list S, M, L and XL, and nothing in this function keeps the two lists in step
    // if one is edited. The discount validity values are text, not dates.
    return {
        .name = QStringLiteral("Slim Fit Denim Jacket"),
        .price = 59.99,
        .brand = QStringLiteral("Harbor & Loom"),
        .rating = 4.5,
        .reviewCount = 155,
        .category = QStringLiteral("Jackets"),
        .sizes
        = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L"), QStringLiteral("XL")},
        .colors = {QStringLiteral("Blue"), QStringLiteral("Black"), QStringLiteral("Grey")},
        .description = QStringLiteral("A stylish slim fit denim jacket for men. Perfect for casual "
                                      "outings and layering."),
        .material = QStringLiteral("Denim (100% Cotton)"),
        .stock = {{QStringLiteral("S"), 15},
                  {QStringLiteral("M"), 20},
                  {QStringLiteral("L"), 10},
                  {QStringLiteral("XL"), 5}},
        .shipping = {{QStringLiteral("Weight"), QStringLiteral("1.2 kg")},
                     {QStringLiteral("Dimensions"), QStringLiteral("40 x 30 x 5 cm")},
                     {QStringLiteral("Shipping Cost"), QStringLiteral("$4.99")},
                     {QStringLiteral("Delivery Time"), QStringLiteral("3-5 business days")}},
        .discount = {{QStringLiteral("Discount"), QStringLiteral("10% Off")},
                     {QStringLiteral("Discount Type"), QStringLiteral("percentage")},
                     {QStringLiteral("Valid From"), QStringLiteral("2024-11-01")},
                     {QStringLiteral("Valid Until"), QStringLiteral("2024-11-30")}},
        .tags = {QStringLiteral("Casual"), QStringLiteral("Men"), QStringLiteral("Slim Fit"),
                 QStringLiteral("Denim"), QStringLiteral("Jacket")},
        .images = {jacket.arg(1), jacket.arg(2), jacket.arg(3), jacket.arg(1), jacket.arg(2)},
    };
}
