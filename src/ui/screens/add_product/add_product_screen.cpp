/*
 * Builds the add-product page: a row holding the form's card and an empty widget at stretch 2 to
 * 1. The card gets two thirds of the width while the filler shows and the whole width when it is
 * hidden. arrange re-applies the screen type and page padding, and runs on construction and on
 * every screen-type change, resize and show.
 */
#include "ui/screens/add_product/add_product_screen.h"

#include "core/app_routes.h"
#include "core/localization.h"
#include "ui/screens/add_product/add_product_widget.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/page/screen_top_header.h"

#include <QHBoxLayout>

AddProductScreen::AddProductScreen(QWidget *parent)
    : ShowcaseScreen(AddProductRoute().pageName, trKey("menu.addProduct"), parent)
    , m_form(new AddProductWidget)
    , m_emptyThird(new QWidget)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_card = inside()->card(trKey("menu.addNewProduct"));
    m_card->addWidget(m_form);
    layout->addWidget(m_card, 2);
    layout->addWidget(m_emptyThird, 1);
    inside()->addWidget(row);
    connect(this, &ShowcaseScreen::screenTypeChanged, this, &AddProductScreen::arrange);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &AddProductScreen::retranslate);
    arrange();
}

void AddProductScreen::arrange()
{
    // On any screen type but desktop, hiding the filler lets the card's stretch take the whole
    // row.
    m_emptyThird->setVisible(screenType() == ScreenType::desktop);
    // The card is not one of the page's own cards, so it follows the padding here.
    m_card->setHorizontalPadding(inside()->pagePadding());
    m_form->setGap(inside()->pagePadding());
}

void AddProductScreen::retranslate()
{
    // Only the page and card titles change with the locale here; the form translates itself.
    inside()->header()->setTitle(trKey("menu.addProduct"));
    m_card->setTitleText(trKey("menu.addNewProduct"));
}

void AddProductScreen::resizeEvent(QResizeEvent *event)
{
    ShowcaseScreen::resizeEvent(event);
    arrange();
}

void AddProductScreen::showEvent(QShowEvent *event)
{
    ShowcaseScreen::showEvent(event);
    arrange();
}
