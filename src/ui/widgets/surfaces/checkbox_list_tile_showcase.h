#pragma once

#include <QWidget>

class CheckboxListTile;

// Checkbox list tiles in the normal, selected and disabled states, one of them tristate; the
// subtitle tells the state ("The checkbox list tile is unchecked", "... is checked", "... is null
// in tristate").
class CheckboxListTileShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit CheckboxListTileShowcase(QWidget *parent = nullptr);

    QList<CheckboxListTile *> tiles() const { return m_tiles; }

private:
    QList<CheckboxListTile *> m_tiles;
};
