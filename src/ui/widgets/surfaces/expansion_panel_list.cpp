/*
 * Stacks expansion tiles in a zero-margin column on a card surface at elevation 2, adding a
 * divider before each panel after the first. There is therefore always one divider fewer than
 * there are panels, and divider i sits between panels i and i+1. Each panel's expansionChanged
 * signal reruns updateGaps.
 */
#include "ui/widgets/surfaces/expansion_panel_list.h"

#include "ui/widgets/surfaces/expansion_tile.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QVBoxLayout>

ExpansionPanelList::ExpansionPanelList(QWidget *parent)
    : MaterialSurface(Type::card, 2, parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ExpansionTile *ExpansionPanelList::addPanel(const QString &title, QWidget *body)
{
    if (!m_panels.isEmpty()) {
        auto *divider = new MaterialDivider(Qt::Horizontal, this);
        divider->setSpace(1);
        m_layout->addWidget(divider);
        m_dividers << divider;
    }
    auto *panel = new ExpansionTile(title, body, this);
    m_layout->addWidget(panel);
    m_panels << panel;
    connect(panel, &ExpansionTile::expansionChanged, this, &ExpansionPanelList::updateGaps);
    return panel;
}

void ExpansionPanelList::updateGaps()
{
    // A divider next to an expanded panel becomes a gap.
    for (int i = 0; i < m_dividers.size(); ++i) {
        // With three panels and the middle one expanded, both dividers become 16-high gaps with no
        // line; collapsing that panel turns them back into 1-high lines.
        const bool apart = m_panels.at(i)->isExpanded() || m_panels.at(i + 1)->isExpanded();
        m_dividers.at(i)->setSpace(apart ? kExpandedGap : 1);
        m_dividers.at(i)->setLineShown(!apart);
    }
}
