#pragma once

#include "core/screen_type.h"
#include "ui/widgets/page/header_card.h"

class QBoxLayout;
class FeaturedOfferCard;

// "Featured BTCs": three offer cards, stacked on mobile (each full width), otherwise in a row of
// equal shares.
class FeaturedBtcs : public HeaderCard
{
    Q_OBJECT

public:
    explicit FeaturedBtcs(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    ScreenType screenType() const { return m_screenType; }
    const QList<FeaturedOfferCard *> &offers() const { return m_offers; }

private:
    ScreenType m_screenType;
    QBoxLayout *m_layout;
    QList<FeaturedOfferCard *> m_offers;
};
