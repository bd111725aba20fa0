#pragma once

#include <QWidget>

class QButtonGroup;
class RadioListTile;

// Radio list tiles of one group, one of them disabled; the chosen option's tile is selected,
// choosing another moves the choice, and each subtitle says "The radio option is selected" or "...
// is unselected".
class RadioListTileShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit RadioListTileShowcase(QWidget *parent = nullptr);

    QList<RadioListTile *> tiles() const { return m_tiles; }

private:
    QList<RadioListTile *> m_tiles;
    QButtonGroup *m_group;
};
