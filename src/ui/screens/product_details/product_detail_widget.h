#pragma once

#include "core/screen_type.h"
#include "model/product_detail.h"

#include <QWidget>

class ProductDetailSection;
class ProductImageSection;
class QBoxLayout;

// The product details: the picture gallery and the information panel, side by side on desktop
// (3 to 4, 32 apart, aligned at the top), the gallery above the panel otherwise. Tapping a
// thumbnail shows that picture large.
class ProductDetailWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProductDetailWidget(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    void setWindowWidth(int windowWidth);

    const ProductDetail &product() const { return m_product; }
    int selectedImage() const { return m_selectedImage; }
    ProductImageSection *imageSection() const { return m_images; }
    ProductDetailSection *detailSection() const { return m_details; }
    bool isSideBySide() const;

private:
    void onThumbnailTap(int index);

    ProductDetail m_product;
    int m_selectedImage = 0;
    ProductImageSection *m_images;
    ProductDetailSection *m_details;
    QBoxLayout *m_layout;
};
