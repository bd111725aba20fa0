#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The one product of the product details page. Lists of pairs keep their entries in the order
// the page shows them.
struct ProductDetail
{
    using Entries = QList<QPair<QString, QString>>;

    QString name;
    double price = 0;
    QString brand;
    double rating = 0;
    int reviewCount = 0;
    QString category;
    QStringList sizes;
    QStringList colors;
    QString description;
    QString material;
    QList<QPair<QString, int>> stock; // units per size
    Entries shipping;
    Entries discount;
    QStringList tags;
    QStringList images; // picture paths, "assets/images/jacket1.jpeg"
};

// The demonstration product: a slim fit denim jacket.
ProductDetail productDetail();
