#include "ui/widgets/navigation/navigation_rail_showcase.h"

#include "ui/widgets/navigation/navigation_rail.h"
#include "ui/widgets/navigation/sample_destinations.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the rail showcase at a fixed height. The rail sits at the leading side of a horizontal
// layout with 16 px spacing, and beside it a column holds the toggle button at the top with a
// stretch below, taking the remaining width. Each click flips the rail's extended state, which
// animates its width.
NavigationRailShowcase::NavigationRailShowcase(int height, QWidget *parent)
    : QWidget(parent)
    , m_rail(new NavigationRail(this))
    , m_expand(new QPushButton(QStringLiteral("Expand and collapse"), this))
{
    // The rail expands vertically, so it takes this height and its group alignment has free space
    // to use.
    setFixedHeight(height);
    m_rail->setDestinations(SampleDestinations::four());
    m_rail->setAccessibleName(QStringLiteral("NavigationRail"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(m_rail);
    auto *side = new QVBoxLayout();
    // AlignLeading follows the layout direction, so the button hugs the side next to the rail.
    side->addWidget(m_expand, 0, Qt::AlignLeading | Qt::AlignTop);
    side->addStretch(1);
    // The column takes the stretch, so the rail keeps only its own preferred width.
    layout->addLayout(side, 1);
    connect(m_expand, &QPushButton::clicked, this,
            [this] { m_rail->setExtended(!m_rail->isExtended()); });
}
