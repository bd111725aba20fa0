#pragma once

#include "ui/style/value_animator.h"

#include <QWidget>

class ListTile;
class SizeReveal;

// A row titled "Test the adaptive response" with an expand indicator at its end; a tap on the
// row or the indicator takes focus and shows or hides the child under it over 200 ms.
class ListTileExpand : public QWidget
{
    Q_OBJECT

public:
    explicit ListTileExpand(QWidget *child, QWidget *parent = nullptr);

    bool isOpen() const { return m_open; }
    void toggle();

    ListTile *tile() const { return m_tile; }
    SizeReveal *revealArea() const { return m_reveal; }

private:
    ListTile *m_tile;
    SizeReveal *m_reveal;
    bool m_open = false;
};
