/*
 * Builds a column of three numbered expansion tiles with text bodies, with no margins or spacing.
 * Tile 1 keeps the default trailing arrow, tile 2 has a trailing "arrow_drop_down_circle" icon,
 * and tile 3 has the default icon on the leading side.
 */
#include "ui/widgets/surfaces/expansion_tile_showcase.h"

#include "ui/widgets/surfaces/expansion_tile.h"

#include <QVBoxLayout>

ExpansionTileShowcase::ExpansionTileShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 1; i <= 3; ++i) {
        auto *tile = new ExpansionTile(
            QStringLiteral("ExpansionTile %1").arg(i),
            ExpansionTile::textBody(QStringLiteral("This is tile number %1").arg(i)), this);
        if (i == 2)
            tile->setArrow(ExpansionTile::ArrowPosition::trailing,
                           QStringLiteral("arrow_drop_down_circle"));
        else if (i == 3)
            tile->setArrow(ExpansionTile::ArrowPosition::leading);
        column->addWidget(tile);
        m_tiles << tile;
    }
}
