#pragma once

#include "ui/widgets/surfaces/material_list_tile.h"

class MaterialSwitch;

// A list tile with a switch at its trailing end; pressing anywhere on the tile operates it.
class SwitchListTile : public MaterialListTile
{
    Q_OBJECT

public:
    explicit SwitchListTile(const QString &title, const QString &subtitle = QString(),
                            QWidget *parent = nullptr);

    MaterialSwitch *controlWidget() const { return m_control; }

private:
    MaterialSwitch *m_control;
};
