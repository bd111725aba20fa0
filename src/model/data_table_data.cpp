/*
 * Draws random order rows from fixed name and product lists, and keeps one shared list of 57 such
 * rows that is made on first use.
 */
#include "model/data_table_data.h"

#include <array>

namespace {

constexpr std::array kNames
    = {"Amelia Hart", "Jonas Weber", "Priya Raman",  "Mateo Alvarez", "Hana Sato",
       "Omar Haddad", "Lena Novak",  "Samuel Okoro", "Chloe Martin",  "Ravi Menon"};
constexpr std::array kProducts
    = {"Burger", "Pizza", "Fries", "Salad", "Coke", "Sandwich", "Pasta", "Steak"};
constexpr auto kEmailDomain = "@quillary.example";

// Returns an index from 0 to size − 1 inclusive; an empty array would give the range 0 to −1.
template<class Array> int draw(std::mt19937 &random, const Array &values)
{
    return std::uniform_int_distribution<int>(0, int(values.size()) - 1)(random);
}

} // namespace

QList<DataTableData> generateDataTableData(int count, std::mt19937 &random)
{
    QList<DataTableData> rows;
    rows.reserve(count);
    std::uniform_int_distribution<int> quantity(0, 19);
    std::uniform_int_distribution<int> price(0, 49);
    // The four draws per row always run in the same order, so one seed always yields the same
    // rows.
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromLatin1(kNames[draw(random, kNames)]);
        const QString product = QString::fromLatin1(kProducts[draw(random, kProducts)]);
        const int q = quantity(random);
        const int p = price(random);
        // The e-mail comes from the drawn name, so "A B" becomes "a.b" plus the domain. The amount
        // is quantity times unit price, so q = 2 and p = 5 give 3 × 15 = 45.
        rows.append({.id = i + 1,
                     .customerName = name,
                     .email = name.toLower().replace(QLatin1Char(' '), QLatin1Char('.'))
                         + QLatin1String(kEmailDomain),
                     .productName = product,
                     .quantity = q + 1,
                     .amount = (q + 1) * (p + 10)});
    }
    return rows;
}

DataTableOrders &dataTableDataList()
{
    // The lambda runs only on the first call. Later calls return the same mutable object, so a
    // sort that one page stores is seen by every page.
    static DataTableOrders orders = [] {
        std::mt19937 random(std::random_device {}());
        return DataTableOrders {.rows = generateDataTableData(57, random)};
    }();
    return orders;
}
