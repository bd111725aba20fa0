/*
 * Builds the customer screen: a showcase page whose single card, titled "Customer", holds a newly
 * made customer table widget that m_table keeps.
 */
#include "ui/screens/customer/customer_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/customer/customer_table_widget.h"

CustomerScreen::CustomerScreen(QWidget *parent)
    : ShowcaseScreen(CustomerRoute().pageName, QStringLiteral("Customer"), parent)
    , m_table(new CustomerTableWidget)
{
    inside()->addCard(inside()->card(QStringLiteral("Customer")))->addWidget(m_table);
}
