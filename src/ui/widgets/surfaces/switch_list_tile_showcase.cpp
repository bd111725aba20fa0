/*
 * Builds a column of three switch list tiles from a table of title, checked, selected and enabled
 * states. Each tile has a subtitle that follows its switch.
 */
#include "ui/widgets/surfaces/switch_list_tile_showcase.h"

#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/surfaces/switch_list_tile.h"

#include <QVBoxLayout>

SwitchListTileShowcase::SwitchListTileShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const struct
    {
        const char *title;
        bool on;
        bool selected;
        bool enabled;
    } tiles[] = {{"SwitchListTile", false, false, true},
                 {"SwitchListTile selected", true, true, true},
                 {"SwitchListTile disabled", true, false, false}};
    for (const auto &t : tiles) {
        auto *tile = new SwitchListTile(QString::fromLatin1(t.title), QString(), this);
        tile->setLeadingIcon(QStringLiteral("wifi"));
        MaterialSwitch *control = tile->controlWidget();
        // Reads the switch when it runs, so one lambda serves both the toggled signal and the
        // first caption.
        auto caption = [tile, control] {
            tile->setSubtitle(control->isChecked() ? QStringLiteral("The switch list tile is ON")
                                                   : QStringLiteral("The switch list tile is OFF"));
        };
        // With the tile as context, the connection goes away with the tile.
        connect(control, &MaterialSwitch::toggled, tile, caption);
        control->setChecked(t.on);
        // Run once by hand so the subtitle is there whether or not setChecked emitted toggled.
        caption();
        tile->setSelected(t.selected);
        tile->setEnabled(t.enabled);
        column->addWidget(tile);
        m_tiles << tile;
    }
}
