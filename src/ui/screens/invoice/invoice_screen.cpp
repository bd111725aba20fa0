/*
 * Creates the invoice table in the initializer and puts it, with no margins, inside a SurfaceCard.
 * That card goes into the page's single "Invoice" showcase card.
 */
#include "ui/screens/invoice/invoice_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/invoice/invoice_table_widget.h"
#include "ui/widgets/material/surface_card.h"

#include <QVBoxLayout>

InvoiceScreen::InvoiceScreen(QWidget *parent)
    : ShowcaseScreen(InvoiceRoute().pageName, QStringLiteral("Invoice"), parent)
    , m_table(new InvoiceTableWidget)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Invoice")));
    auto *tableCard = new SurfaceCard(1);
    auto *column = new QVBoxLayout(tableCard);
    // With zero margins the table reaches the edges of the inner card.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    card->addWidget(tableCard);
}
