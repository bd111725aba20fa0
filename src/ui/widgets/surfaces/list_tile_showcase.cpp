/*
 * Builds a column of three list tiles, each with a leading icon and a trailing chevron, with
 * divider lines between them, and keeps the tiles in m_tiles. Clicking a tile runs select, which
 * leaves that tile as the only selected one.
 */
#include "ui/widgets/surfaces/list_tile_showcase.h"

#include "ui/widgets/surfaces/material_divider.h"
#include "ui/widgets/surfaces/material_list_tile.h"

#include <QVBoxLayout>

ListTileShowcase::ListTileShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const struct
    {
        const char *title;
        const char *subtitle;
        const char *leading;
        bool selected;
        bool enabled;
    } tiles[] = {{"ListTile", "A list tile, tap to select it", "info", false, true},
                 {"ListTile selected", "A selected list tile", "check_circle", true, true},
                 {"ListTile disabled", "A disabled list tile", "block", false, false}};
    for (const auto &t : tiles) {
        // m_tiles is still empty for the first tile, so dividers go only between tiles: two
        // dividers for three tiles.
        if (!m_tiles.isEmpty())
            column->addWidget(new MaterialDivider(Qt::Horizontal, this));
        auto *tile = new MaterialListTile(QString::fromLatin1(t.title),
                                          QString::fromLatin1(t.subtitle), this);
        tile->setLeadingIcon(QString::fromLatin1(t.leading));
        tile->setTrailingIcon(QStringLiteral("chevron_right"));
        tile->setSelected(t.selected);
        tile->setEnabled(t.enabled);
        connect(tile, &MaterialListTile::clicked, this, [this, tile] { select(tile); });
        column->addWidget(tile);
        m_tiles << tile;
    }
}

void ListTileShowcase::select(MaterialListTile *tile)
{
    // Every other tile is deselected, so a click on the first tile clears the selection the second
    // tile started with.
    for (MaterialListTile *t : m_tiles)
        t->setSelected(t == tile);
}
