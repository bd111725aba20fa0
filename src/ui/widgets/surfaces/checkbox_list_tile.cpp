/*
 * Creates the check box as a child and hands it to MaterialListTile as the tile's control.
 */
#include "ui/widgets/surfaces/checkbox_list_tile.h"

#include <QCheckBox>

CheckboxListTile::CheckboxListTile(const QString &title, const QString &subtitle, QWidget *parent)
    : MaterialListTile(title, subtitle, parent)
    , m_control(new QCheckBox(this))
{
    setControl(m_control);
}
