/*
 * Places a PricingWidget in the showcase frame under the "Pricing Plans" title, using the pricing
 * route's page name.
 */
#include "ui/screens/pricing/pricing_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/pricing/pricing_widget.h"

PricingScreen::PricingScreen(QWidget *parent)
    : ShowcaseScreen(PricingRoute().pageName, QStringLiteral("Pricing Plans"), parent)
    , m_pricing(new PricingWidget)
{
    inside()->addWidget(m_pricing);
}
