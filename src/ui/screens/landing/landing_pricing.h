#pragma once

#include "ui/screens/landing/landing_section.h"

class RowOrColumnMultiChild;

// "Choose the License That Fits Your Needs": three licence cards, side by side on a wide window,
// stacked otherwise, 30 apart.
class LandingPricing : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingPricing(QWidget *parent = nullptr);

    RowOrColumnMultiChild *cards() const { return m_cards; }

private:
    RowOrColumnMultiChild *m_cards;
};
