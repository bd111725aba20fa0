/*
 * Owns the product record and the selected picture index, and builds the gallery and the
 * information panel from them. The gallery reports thumbnail taps through a callback into
 * onThumbnailTap, which updates the index and the gallery. setScreenType switches one QBoxLayout
 * between a row and a column instead of rebuilding the children.
 */
#include "ui/screens/product_details/product_detail_widget.h"

#include "ui/screens/product_details/product_detail_section.h"
#include "ui/screens/product_details/product_image_section.h"

#include <QBoxLayout>

namespace {
constexpr int kRowGap = 32;
constexpr int kColumnGap = 24;
} // namespace

// Members are initialised in declaration order: m_product and m_selectedImage are set before the
// two sections read them here.
ProductDetailWidget::ProductDetailWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_product(productDetail())
    , m_images(new ProductImageSection(
          m_product.images, m_selectedImage, [this](int index) { onThumbnailTap(index); }, this))
    , m_details(new ProductDetailSection(m_product, this))
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_images, 0, Qt::AlignTop);
    m_layout->addWidget(m_details, 0, Qt::AlignTop);
    setScreenType(screenType);
}

bool ProductDetailWidget::isSideBySide() const
{
    return m_layout->direction() == QBoxLayout::LeftToRight;
}

void ProductDetailWidget::setScreenType(ScreenType screenType)
{
    // On desktop the row splits width 3 to 4 between gallery and panel with 32 between them;
    // otherwise the stacked sections get no stretch and 24 between them.
    const bool row = screenType == ScreenType::desktop;
    m_layout->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_layout->setSpacing(row ? kRowGap : kColumnGap);
    m_layout->setStretch(0, row ? 3 : 0);
    m_layout->setStretch(1, row ? 4 : 0);
}

void ProductDetailWidget::setWindowWidth(int windowWidth)
{
    m_images->setWindowWidth(windowWidth);
}

// Both the stored index and the gallery's checked thumbnail and large picture change together.
void ProductDetailWidget::onThumbnailTap(int index)
{
    m_selectedImage = index;
    m_images->setSelected(index);
}
