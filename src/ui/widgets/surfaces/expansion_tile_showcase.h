#pragma once

#include <QWidget>

class ExpansionTile;

// Three expansion tiles: "ExpansionTile 1" with the arrow at the end, "ExpansionTile 2" with an
// arrow icon of its own, "ExpansionTile 3" with the arrow at the start; their bodies say "This is
// tile number" and the number.
class ExpansionTileShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit ExpansionTileShowcase(QWidget *parent = nullptr);

    QList<ExpansionTile *> tiles() const { return m_tiles; }

private:
    QList<ExpansionTile *> m_tiles;
};
