#pragma once

#include "model/product.h"
#include "ui/widgets/table/list_table_data_source.h"

// The products of the product list: "id", "name", "price", "rating", "sku", "stock", "orders",
// "created_at" and "action"; all but "sku" and "action" sort. Ids and creation dates sort as the
// texts they are ("#1", "#10", "#2" …), the others by their numbers.
class ProductDataSource : public ListTableDataSource<Product>
{
public:
    enum Column { kId, kName, kPrice, kRating, kSku, kStock, kOrders, kCreatedAt, kAction };

    explicit ProductDataSource(QList<Product> products = productList(), QObject *parent = nullptr);

    // The subtitle under the name, the product's icon in a badge before it, and a star before
    // the rating.
    QString cellSubtitle(int row, int column) const override;
    TableCellIcon cellIcon(int row, int column) const override;

    // A real number in its shortest form with at least one fractional digit: 0.59, 4.0.
    static QString realText(double value);
    // The rating cell's text: "2.49 (42)".
    static QString ratingText(const Product &product);
};
