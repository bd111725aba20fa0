#pragma once

#include <QWidget>

class MaterialListTile;

// List tiles in the normal, selected and disabled states, divided by lines; pressing an enabled
// tile selects it.
class ListTileShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit ListTileShowcase(QWidget *parent = nullptr);

    QList<MaterialListTile *> tiles() const { return m_tiles; }

private:
    void select(MaterialListTile *tile);

    QList<MaterialListTile *> m_tiles;
};
