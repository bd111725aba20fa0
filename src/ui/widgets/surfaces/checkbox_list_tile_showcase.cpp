/*
 * Stacks four checkbox list tiles with no margins or spacing, each set up from one table row:
 * title, starting check state, tristate, selected and enabled. A caption lambda rewrites a tile's
 * subtitle from its box's state on each state change and once during setup. Each tile gets the
 * same leading icon.
 */
#include "ui/widgets/surfaces/checkbox_list_tile_showcase.h"

#include "ui/widgets/surfaces/checkbox_list_tile.h"

#include <QCheckBox>
#include <QVBoxLayout>

CheckboxListTileShowcase::CheckboxListTileShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const struct
    {
        const char *title;
        Qt::CheckState state;
        bool tristate;
        bool selected;
        bool enabled;
    } tiles[] = {{"CheckboxListTile", Qt::Unchecked, false, false, true},
                 {"CheckboxListTile tristate", Qt::PartiallyChecked, true, false, true},
                 {"CheckboxListTile selected", Qt::Checked, false, true, true},
                 {"CheckboxListTile disabled", Qt::Checked, false, false, false}};
    for (const auto &t : tiles) {
        auto *tile = new CheckboxListTile(QString::fromLatin1(t.title), QString(), this);
        tile->setLeadingIcon(QStringLiteral("label"));
        QCheckBox *box = tile->controlWidget();
        box->setTristate(t.tristate);
        auto caption = [tile, box] {
            const Qt::CheckState s = box->checkState();
            tile->setSubtitle(s == Qt::Checked ? QStringLiteral("The checkbox list tile is checked")
                                  : s == Qt::Unchecked
                                  ? QStringLiteral("The checkbox list tile is unchecked")
                                  : QStringLiteral("The checkbox list tile is null in tristate"));
        };
        // Connected before setCheckState, so a change away from Unchecked updates the subtitle.
        connect(box, &QCheckBox::stateChanged, tile, caption);
        box->setCheckState(t.state);
        // An Unchecked row emits no change, so the caption is also set directly, for every row.
        caption();
        tile->setSelected(t.selected);
        // Disabling comes after the state is set, so the disabled row still shows as checked.
        tile->setEnabled(t.enabled);
        column->addWidget(tile);
        m_tiles << tile;
    }
}
