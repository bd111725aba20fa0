/*
 * Builds the editable table page: a single card titled "Editable Table" that holds an
 * EditableTableWidget.
 */
#include "ui/screens/table/editable_table_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/table/editable_table_widget.h"

EditableTableScreen::EditableTableScreen(QWidget *parent)
    : ShowcaseScreen(EditableTableRoute().pageName, QStringLiteral("Editable Table"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Editable Table")));
    m_table = new EditableTableWidget;
    card->addWidget(m_table);
}
