/*
 * Defines the product table's columns, each with a label, a cell text and an optional sort key.
 * They are listed in the order the Column enum numbers them and handed, with the products, to
 * ListTableDataSource. Text columns build string sort keys and numeric columns integer ones, and
 * "sku" and "action" get none. The class adds a subtitle and a badge icon to the name cell and a
 * star before the rating, and realText and ratingText format the rating cell.
 */
#include "ui/screens/product/product_data_source.h"

#include <QLocale>

namespace {

constexpr QRgb kOrangeAccent = 0xFFFFAB40;

QList<ListTableColumn<Product>> productColumns()
{
    using Row = Product;
    // The two helpers pick the string or the qint64 form of TableSortKey, so each column's key is
    // built from one kind of value.
    const auto text = [](const QString &value) {
        return TableSortKey(value);
    };
    const auto number = [](qint64 value) {
        return TableSortKey(value);
    };
    // Positions in this list must match the Column enum, since cellIcon and cellSubtitle test
    // kName and kRating by index.
    return {
        {.column = {.label = QStringLiteral("id")},
         .text = [](const Row &r) { return r.id; },
         .sortKey =
             [text](const Row &r) {
                 return text(r.id);
             }},
        {.column = {.label = QStringLiteral("name"), .fixedWidth = 250},
         .text = [](const Row &r) { return r.name; },
         .sortKey =
             [text](const Row &r) {
                 return text(r.name);
             }},
        {.column = {.label = QStringLiteral("price"), .numeric = true},
         .text = [](const Row &r) { return QStringLiteral("$%1").arg(r.price); },
         .sortKey =
             [number](const Row &r) {
                 return number(r.price);
             }},
        {.column = {.label = QStringLiteral("rating"), .numeric = true, .fixedWidth = 100},
         .text = [](const Row &r) { return ProductDataSource::ratingText(r); },
         // Ratings have two decimals: hundredths order them exactly.
         .sortKey =
             [number](const Row &r) {
                 // Rounding rather than truncating keeps 4.25 × 100, which may come out as
                 // 424.999…, at 425.
                 return number(qRound64(r.rating * 100));
             }},
        {.column = {.label = QStringLiteral("sku")},
         .text = [](const Row &r) { return r.sku; },
         .sortKey = {}},
        {.column = {.label = QStringLiteral("stock"), .numeric = true},
         .text = [](const Row &r) { return QString::number(r.stock); },
         .sortKey =
             [number](const Row &r) {
                 return number(r.stock);
             }},
        {.column = {.label = QStringLiteral("orders"), .numeric = true},
         .text = [](const Row &r) { return QString::number(r.orders); },
         .sortKey =
             [number](const Row &r) {
                 return number(r.orders);
             }},
        {.column = {.label = QStringLiteral("created_at"), .fixedWidth = 180},
         .text = [](const Row &r) { return r.createdAt; },
         .sortKey =
             [text](const Row &r) {
                 return text(r.createdAt);
             }},
        {.column = {.label = QStringLiteral("action")},
         .text = [](const Row &) { return QString(); },
         .sortKey = {}},
    };
}

} // namespace

ProductDataSource::ProductDataSource(QList<Product> products, QObject *parent)
    : ListTableDataSource<Product>(productColumns(), std::move(products), parent)
{ }

QString ProductDataSource::cellSubtitle(int rowIndex, int column) const
{
    const Product *product = row(rowIndex);
    // A null row gives empty text, and only the name column gets a subtitle.
    return product && column == kName ? product->subtitle : QString();
}

TableCellIcon ProductDataSource::cellIcon(int rowIndex, int column) const
{
    const Product *product = row(rowIndex);
    if (!product)
        return {};
    if (column == kName)
        return {.name = product->icon,
                .variant = product->iconOutlined ? MaterialIcon::Variant::outlined
                                                 : MaterialIcon::Variant::filled,
                .look = TableCellIcon::Look::badge,
                .size = 20,
                .diameter = 40,
                .gap = 12};
    if (column == kRating)
        return {.name = QStringLiteral("star_border"),
                .size = 18,
                .gap = 4,
                .fixedColor = kOrangeAccent};
    return {};
}

QString ProductDataSource::realText(double value)
{
    // The shortest form that reads back as the same double: 0.59 stays "0.59", while 4 becomes
    // "4".
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // ".0" is added only when there is neither a point nor an exponent, so 4 becomes "4.0" and
    // 1e+21 is left unchanged.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString ProductDataSource::ratingText(const Product &product)
{
    // A rating of 4.5 with 12 reviews reads "4.5 (12)".
    return QStringLiteral("%1 (%2)").arg(realText(product.rating)).arg(product.reviewCount);
}
