/*
 * Puts one expansion panel list into a zero-margin column and adds three numbered panels, each
 * with a plain text body from ExpansionTile::textBody; list() gives access to that list.
 */
#include "ui/widgets/surfaces/expansion_panel_list_showcase.h"

#include "ui/widgets/surfaces/expansion_panel_list.h"
#include "ui/widgets/surfaces/expansion_tile.h"

#include <QVBoxLayout>

ExpansionPanelListShowcase::ExpansionPanelListShowcase(QWidget *parent)
    : QWidget(parent)
    , m_list(new ExpansionPanelList(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    for (int i = 1; i <= 3; ++i)
        m_list->addPanel(QStringLiteral("ExpansionPanelList tile %1").arg(i),
                         ExpansionTile::textBody(
                             QStringLiteral("This is ExpansionPanel item number %1").arg(i)));
}
