/*
 * Puts the responsive table in one card on the showcase page and sets the table's Export button as
 * the card's trailing header widget.
 */
#include "ui/screens/table/responsive_table_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/table/responsive_table_widget.h"

#include <QPushButton>

ResponsiveTableScreen::ResponsiveTableScreen(QWidget *parent)
    : ShowcaseScreen(ResponsiveTableRoute().pageName, QStringLiteral("Responsive Table"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Responsive Table")));
    m_table = new ResponsiveTableWidget;
    // The table creates this button with no parent, so the card is the only place it is shown.
    card->setTrailing(m_table->exportButton());
    card->addWidget(m_table);
}
