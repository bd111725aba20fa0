/*
 * Shows a TabBar as the bottom of a small AppBar, using the three sample destinations with badge
 * "18" on Chat and "+99" on Tasks, and naming the tabs after the app bar's title for
 * accessibility.
 */
#include "ui/widgets/navigation/tab_bar_for_app_bar_showcase.h"

#include "ui/widgets/navigation/app_bar.h"
#include "ui/widgets/navigation/sample_destinations.h"
#include "ui/widgets/navigation/tab_bar.h"

#include <QVBoxLayout>

TabBarForAppBarShowcase::TabBarForAppBarShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new AppBar(QStringLiteral("TabBar in an AppBar"), AppBar::Size::small, this);
    m_tabs = new TabBar();
    QList<NavigationDestination> tabs = SampleDestinations::three(QStringLiteral("18"));
    // Index 1 is Tasks in SampleDestinations::three().
    tabs[1].badge = QStringLiteral("+99");
    m_tabs->setDestinations(tabs);
    m_tabs->setAccessibleName(QStringLiteral("TabBar in an AppBar"));
    bar->setBottom(m_tabs);
    layout->addWidget(bar);
}
