/*
 * Assembles the eCommerce dashboard from three responsive bands, each a pair of widgets, added top
 * to bottom to the showcase page and kept in m_bands. The first band nests pairs: the balance with
 * total orders, and new users with products on sale. The page title is read again from the
 * "menu.ecommerce" key whenever the locale changes.
 */
#include "ui/screens/ecommerce/ecommerce_dashboard_screen.h"

#include "core/app_routes.h"
#include "core/localization.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/ecommerce/account_balance_card.h"
#include "ui/screens/ecommerce/activity_log_widget.h"
#include "ui/screens/ecommerce/product_ranking_widget.h"
#include "ui/screens/ecommerce/statistic_cards.h"
#include "ui/screens/ecommerce/total_visitors_widget.h"
#include "ui/screens/ecommerce/visitor_by_region_widget.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/responsive/responsive_two_widgets.h"

EcommerceDashboardScreen::EcommerceDashboardScreen(QWidget *parent)
    : ShowcaseScreen(EcommerceDashboardRoute().pageName, trKey("menu.ecommerce"), parent)
{
    const auto pair = [](QWidget *first, QWidget *second) {
        // The gutters are the cards' own margins, so each half gets exactly half the width.
        return ResponsiveTwoWidgets::pair(first, second, 0);
    };
    m_bands << pair(pair(new AccountBalanceCard, new TotalOrdersCard),
                    pair(new NewUserCard, new ProductOnSaleCard))
            << pair(new TotalVisitorsWidget, new VisitorByRegionWidget)
            << pair(new ProductRankingWidget, new ActivityLogWidget);
    for (ResponsiveTwoWidgets *band : std::as_const(m_bands))
        inside()->addWidget(band);

    // This screen is the connection's context, so the connection ends when the screen is
    // destroyed.
    connect(&Localization::instance(), &Localization::localeChanged, this,
            [this] { inside()->header()->setTitle(trKey("menu.ecommerce")); });
}
