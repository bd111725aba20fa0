/*
 * Fills the header card with one offer card per featured offer, all in a single box layout with
 * equal stretch, which runs top to bottom on mobile and left to right otherwise. setScreenType
 * only changes that direction, so the cards themselves are never rebuilt.
 */
#include "ui/screens/crypto_dashboard/featured_btcs.h"

#include "ui/screens/crypto_dashboard/featured_offer_card.h"

#include <QBoxLayout>

FeaturedBtcs::FeaturedBtcs(ScreenType screenType, QWidget *parent)
    : HeaderCard(parent)
    , m_screenType(screenType)
{
    setTitle(QStringLiteral("Featured BTCs"));
    setSubtitle(QStringLiteral("The Top BTCs for New Investors"));
    auto *body = new QWidget;
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, body);
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(16);
    for (const FeaturedBtcCard &offer : CryptoData::featuredOffers()) {
        auto *card = new FeaturedOfferCard(offer, body);
        m_offers << card;
        m_layout->addWidget(card, 1);
    }
    m_screenType = ScreenType::desktop;
    setScreenType(screenType);
    setChild(body);
}

void FeaturedBtcs::setScreenType(ScreenType screenType)
{
    m_screenType = screenType;
    // Changing direction reflows the existing cards in place.
    m_layout->setDirection(screenType == ScreenType::mobile ? QBoxLayout::TopToBottom
                                                            : QBoxLayout::LeftToRight);
}
