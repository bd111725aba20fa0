/*
 * Implements RadioListTile. Each tile owns its own QRadioButton as the control it operates.
 * keyPressEvent turns arrow keys into a step through the tiles that groupTiles() returns, moving
 * the focus and the choice to the next visible, enabled tile.
 */
#include "ui/widgets/surfaces/radio_list_tile.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

RadioListTile::RadioListTile(const QString &title, const QString &subtitle, QWidget *parent)
    : MaterialListTile(title, subtitle, parent)
    , m_control(new QRadioButton(this))
{
    // Radio tiles of one group are made exclusive by their owner.
    m_control->setAutoExclusive(false);
    setControl(m_control);
}

QList<RadioListTile *> RadioListTile::groupTiles() const
{
    QList<RadioListTile *> tiles;
    // An exclusive QButtonGroup fixes the order by its buttons; each radio's parent widget is its
    // tile.
    if (QButtonGroup *group = m_control->group(); group && group->exclusive()) {
        for (QAbstractButton *button : group->buttons())
            if (auto *tile = qobject_cast<RadioListTile *>(button->parentWidget()))
                tiles << tile;
    } else if (parentWidget()) {
        // Without such a group, the radio tiles that are direct children of the same parent are
        // used, in child order.
        tiles = parentWidget()->findChildren<RadioListTile *>(Qt::FindDirectChildrenOnly);
    }
    // This guarantees the list contains this tile, so indexOf in keyPressEvent never returns -1.
    if (!tiles.contains(this))
        tiles = {const_cast<RadioListTile *>(this)};
    return tiles;
}

void RadioListTile::keyPressEvent(QKeyEvent *event)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
        step = rtl ? -1 : 1;
        break;
    case Qt::Key_Left:
        step = rtl ? 1 : -1;
        break;
    default:
        MaterialListTile::keyPressEvent(event);
        return;
    }
    const QList<RadioListTile *> tiles = groupTiles();
    const int count = int(tiles.size());
    const int at = int(tiles.indexOf(this));
    // At most count - 1 other tiles are tried, one per step; if every one of them is hidden or
    // disabled, the focus stays where it is.
    for (int k = 1; k < count; ++k) {
        // The double modulo keeps the index in range when stepping backwards. For count 3, at 0,
        // step -1 and k 1: (-1 % 3 + 3) % 3 = 2, the last tile.
        RadioListTile *next = tiles.at(((at + step * k) % count + count) % count);
        if (!next->isVisible() || !next->isEnabled())
            continue;
        next->setFocus(Qt::TabFocusReason);
        // Arriving at an option that is already checked leaves it as is; otherwise the tile's
        // click selects it.
        if (!next->controlWidget()->isChecked())
            next->click();
        break;
    }
    // Arrow keys are accepted even when no tile could take the focus, so they never propagate to
    // the parent.
    event->accept();
}
