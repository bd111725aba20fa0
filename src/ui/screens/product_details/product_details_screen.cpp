/*
 * Puts a ProductDetailWidget in a single "Product Details" card and keeps it told of the screen
 * type and the window's width. Widths are pushed on every resize and show.
 */
#include "ui/screens/product_details/product_details_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/product_details/product_detail_widget.h"

ProductDetailsScreen::ProductDetailsScreen(QWidget *parent)
    : ShowcaseScreen(ProductDetailsRoute().pageName, QStringLiteral("Product Details"), parent)
    , m_detail(new ProductDetailWidget(screenType()))
{
    inside()->addCard(inside()->card(QStringLiteral("Product Details")))->addWidget(m_detail);
    // Each later screen-type change reaches the widget; the constructor passes only the type
    // current at creation.
    connect(this, &ShowcaseScreen::screenTypeChanged, m_detail,
            &ProductDetailWidget::setScreenType);
}

void ProductDetailsScreen::resizeEvent(QResizeEvent *event)
{
    ShowcaseScreen::resizeEvent(event);
    // The thumbnails follow the window's width, not the page's.
    m_detail->setWindowWidth(window()->width());
}

void ProductDetailsScreen::showEvent(QShowEvent *event)
{
    ShowcaseScreen::showEvent(event);
    // Pushing the width on show as well as on resize sizes the thumbnails before any resize
    // arrives.
    m_detail->setWindowWidth(window()->width());
}
