#include "ui/screens/table/data_table_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/table/data_table_widget.h"

DataTableScreen::DataTableScreen(QWidget *parent)
    : ShowcaseScreen(DataTableRoute().pageName, QStringLiteral("DataTable"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("DataTable")));
    m_table = new DataTableWidget;
    card->addWidget(m_table);
}
