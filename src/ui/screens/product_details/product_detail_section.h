#pragma once

#include "model/product_detail.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;
class ThemedLabel;

// A line "label: value" of the product details: the label and its colon in bold dark grey, a
// space, the value in grey filling the rest of the width (wrapping), 4 of space above and below.
class ProductInfoRow : public QWidget
{
    Q_OBJECT

public:
    ProductInfoRow(const QString &label, const QString &value, QWidget *parent = nullptr);

    QString labelText() const;
    QString valueText() const;

private:
    ThemedLabel *m_label;
    ThemedLabel *m_value;
};

// "S: 15 units" in a light grey pill with a grey border.
class ProductStockChip : public QWidget
{
    Q_OBJECT

public:
    ProductStockChip(const QString &size, int units, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// The information panel of the product details: name and price, brand, rating, category, sizes,
// colours, description, material, stock per size, shipping and discount tables, tags, and the
// "Add to Cart" and "Buy Now" buttons (which do nothing), on a rounded surface with a soft
// shadow.
class ProductDetailSection : public QWidget
{
    Q_OBJECT

public:
    explicit ProductDetailSection(const ProductDetail &product, QWidget *parent = nullptr);

    // "$59.99 USD".
    static QString priceText(double price);
    // "4.5 (155 Customer Reviews)".
    static QString reviewsText(double rating, int reviewCount);

    QPushButton *addToCartButton() const { return m_addToCart; }
    QPushButton *buyNowButton() const { return m_buyNow; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addGap(int height);
    void addDivider();
    void addHeading(const QString &text);
    void addDetailsTable(const QString &title, const ProductDetail::Entries &entries);

    QVBoxLayout *m_column;
    QPushButton *m_addToCart;
    QPushButton *m_buyNow;
};
