/*
 * Builds a list tile around a MaterialSwitch made here and handed to the base tile as its control.
 */
#include "ui/widgets/surfaces/switch_list_tile.h"

#include "ui/widgets/material/material_switch.h"

SwitchListTile::SwitchListTile(const QString &title, const QString &subtitle, QWidget *parent)
    : MaterialListTile(title, subtitle, parent)
    , m_control(new MaterialSwitch(this))
{
    setControl(m_control);
}
