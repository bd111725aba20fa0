#pragma once

#include "ui/widgets/surfaces/material_list_tile.h"

class QCheckBox;

// A list tile with a checkbox (tristate when asked) at its trailing end; pressing anywhere on the
// tile operates it.
class CheckboxListTile : public MaterialListTile
{
    Q_OBJECT

public:
    explicit CheckboxListTile(const QString &title, const QString &subtitle = QString(),
                              QWidget *parent = nullptr);

    QCheckBox *controlWidget() const { return m_control; }

private:
    QCheckBox *m_control;
};
