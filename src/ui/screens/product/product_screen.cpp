/*
 * Places the product table in a "Product" card of the showcase frame, with a filled "Add Product"
 * button as the card's trailing widget. The button gets a fixed width and no click handler here.
 */
#include "ui/screens/product/product_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/product/product_list_widget.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"

#include <QPushButton>

ProductScreen::ProductScreen(QWidget *parent)
    : ShowcaseScreen(ProductRoute().pageName, QStringLiteral("Product"), parent)
    , m_list(new ProductListWidget)
    , m_add(
          new QPushButton(MaterialIcon::icon(QStringLiteral("add")), QStringLiteral("Add Product")))
{
    Material::setButtonKind(m_add, Material::ButtonKind::filled);
    m_add->setFixedWidth(kAddButtonWidth);
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Product")));
    card->setTrailing(m_add);
    card->addWidget(m_list);
}
