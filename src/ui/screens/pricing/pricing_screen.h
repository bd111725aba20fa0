#pragma once

#include "ui/screens/common/showcase_screen.h"

class PricingWidget;

// The pricing page inside the dashboard frame: "Pricing Plans" over the plans.
class PricingScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit PricingScreen(QWidget *parent = nullptr);

    PricingWidget *pricing() const { return m_pricing; }

private:
    PricingWidget *m_pricing;
};
