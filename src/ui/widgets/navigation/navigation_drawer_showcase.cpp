#include "ui/widgets/navigation/navigation_drawer_showcase.h"

#include "ui/widgets/navigation/drawer_destinations.h"
#include "ui/widgets/navigation/navigation_drawer.h"
#include "ui/widgets/navigation/sample_destinations.h"

#include <QHBoxLayout>

// Shows a NavigationDrawer in place: four sample destinations with badge "26". The drawer sits at
// the leading side of a horizontal layout with no margins, and a stretch takes the rest of the
// width.
NavigationDrawerShowcase::NavigationDrawerShowcase(QWidget *parent)
    : QWidget(parent)
    , m_drawer(new NavigationDrawer(QStringLiteral("NavigationDrawer"), this))
{
    m_drawer->destinations()->setDestinations(SampleDestinations::four(QStringLiteral("26")));
    // Names the destination list; the drawer itself takes its name from the headline passed to its
    // constructor.
    m_drawer->destinations()->setAccessibleName(QStringLiteral("NavigationDrawer"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_drawer);
    layout->addStretch(1);
}
