#pragma once

#include "ui/widgets/surfaces/material_list_tile.h"

class QRadioButton;

// A list tile with a radio button at its trailing end; pressing anywhere on the tile operates it.
class RadioListTile : public MaterialListTile
{
    Q_OBJECT

public:
    explicit RadioListTile(const QString &title, const QString &subtitle = QString(),
                           QWidget *parent = nullptr);

    QRadioButton *controlWidget() const { return m_control; }

private:
    QRadioButton *m_control;
};
