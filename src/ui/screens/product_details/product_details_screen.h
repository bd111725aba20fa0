#pragma once

#include "ui/screens/common/showcase_screen.h"

class ProductDetailWidget;

// "Product Details": one card with the product's picture gallery and information panel.
class ProductDetailsScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ProductDetailsScreen(QWidget *parent = nullptr);

    ProductDetailWidget *detail() const { return m_detail; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ProductDetailWidget *m_detail;
};
