#pragma once

#include "ui/widgets/surfaces/material_list_tile.h"

class QRadioButton;

// A list tile with a radio button at its trailing end; pressing anywhere on the tile operates it.
// The arrow keys move between the options of its group, as they do between radio buttons, and
// choose the option they arrive at: Down and the reading direction's forward arrow go to the
// next option, Up and the backward arrow to the previous one, round from the last to the first.
// The group is that of the radio buttons (an exclusive button group), else the radio tiles
// sharing the tile's parent; options that are hidden or disabled are passed over.
class RadioListTile : public MaterialListTile
{
    Q_OBJECT

public:
    explicit RadioListTile(const QString &title, const QString &subtitle = QString(),
                           QWidget *parent = nullptr);

    QRadioButton *controlWidget() const { return m_control; }

    // The tiles of this tile's group, in order (this one included).
    QList<RadioListTile *> groupTiles() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRadioButton *m_control;
};
