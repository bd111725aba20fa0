/*
 * Builds the DataTable page: one card titled "DataTable" holding a DataTableWidget, whose inner
 * view takes the card's title as its accessible name.
 */
#include "ui/screens/table/data_table_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/table/data_table_widget.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/paginated_table.h"

DataTableScreen::DataTableScreen(QWidget *parent)
    : ShowcaseScreen(DataTableRoute().pageName, QStringLiteral("DataTable"), parent)
{
    const QString title = QStringLiteral("DataTable");
    ShowcaseCard *card = inside()->addCard(inside()->card(title));
    // Built with no arguments, so it shows the shared order list.
    m_table = new DataTableWidget;
    // The table is named by its card's title.
    m_table->table()->view()->setAccessibleName(title);
    card->addWidget(m_table);
}
