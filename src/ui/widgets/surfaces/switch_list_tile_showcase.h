#pragma once

#include <QWidget>

class SwitchListTile;

// Switch list tiles in the normal, selected and disabled states; the subtitle says whether the
// switch is on ("The switch list tile is ON") or off ("... is OFF").
class SwitchListTileShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit SwitchListTileShowcase(QWidget *parent = nullptr);

    QList<SwitchListTile *> tiles() const { return m_tiles; }

private:
    QList<SwitchListTile *> m_tiles;
};
