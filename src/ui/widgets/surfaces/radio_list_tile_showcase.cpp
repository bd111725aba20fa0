/*
 * Builds three RadioListTiles stacked with no margins or spacing, their radios joined in one
 * QButtonGroup (exclusive by default), so that RadioListTile's arrow keys move through them. Each
 * tile's selected state and subtitle follow its radio's checked state; the third tile is disabled.
 */
#include "ui/widgets/surfaces/radio_list_tile_showcase.h"

#include "ui/widgets/surfaces/radio_list_tile.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioListTileShowcase::RadioListTileShowcase(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const struct
    {
        const char *title;
        bool checked;
        bool enabled;
    } tiles[] = {{"RadioListTile option 1", false, true},
                 {"RadioListTile option 2", true, true},
                 {"RadioListTile disabled", false, false}};
    for (const auto &t : tiles) {
        auto *tile = new RadioListTile(QString::fromLatin1(t.title), QString(), this);
        tile->setLeadingIcon(QStringLiteral("radio"));
        QRadioButton *radio = tile->controlWidget();
        // The group's exclusivity, not auto-exclusivity (which RadioListTile turns off), makes
        // choosing one radio uncheck the others.
        m_group->addButton(radio);
        tile->setEnabled(t.enabled);
        // The chosen option's tile is the selected one.
        auto caption = [tile, radio] {
            tile->setSelected(radio->isChecked());
            tile->setSubtitle(radio->isChecked()
                                  ? QStringLiteral("The radio option is selected")
                                  : QStringLiteral("The radio option is unselected"));
        };
        // Connected before setChecked, so the initial check of option 2 updates its tile through
        // the signal.
        connect(radio, &QRadioButton::toggled, tile, caption);
        radio->setChecked(t.checked);
        // Unchecked radios emit no toggled signal at start, so the caption is applied once
        // directly to give every tile its subtitle.
        caption();
        column->addWidget(tile);
        m_tiles << tile;
    }
}
