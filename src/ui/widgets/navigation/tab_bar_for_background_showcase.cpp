/*
 * Builds a demo of a TabBar on a surface: a title label above a tab bar whose three sample
 * destinations lose their icons, so the tabs show only text and badges.
 */
#include "ui/widgets/navigation/tab_bar_for_background_showcase.h"

#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/sample_destinations.h"
#include "ui/widgets/navigation/tab_bar.h"

#include <QVBoxLayout>

TabBarForBackgroundShowcase::TabBarForBackgroundShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ThemedLabel(QStringLiteral("TabBar on a surface"),
                                      quillary::TextStyleRole::titleMedium, this));
    m_tabs = new TabBar(this);
    QList<NavigationDestination> tabs;
    // Each destination is a by-value copy, so clearing its icon changes only what is appended to
    // tabs, not the sample set.
    for (NavigationDestination d : SampleDestinations::three(QStringLiteral("18"))) {
        d.icon.clear(); // labels only
        tabs.append(d);
    }
    // Requires at least two sample destinations; the second tab's badge becomes "+99".
    tabs[1].badge = QStringLiteral("+99");
    m_tabs->setDestinations(tabs);
    m_tabs->setAccessibleName(QStringLiteral("TabBar on a surface"));
    layout->addWidget(m_tabs);
}
