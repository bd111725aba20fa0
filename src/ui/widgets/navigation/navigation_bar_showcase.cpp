/*
 * Builds the bar showcase: a NavigationBar with three sample destinations, the second badge text
 * being "12", shown through a BehindBarArea that fills a vertical layout with no margins.
 */
#include "ui/widgets/navigation/navigation_bar_showcase.h"

#include "ui/widgets/navigation/behind_bar_area.h"
#include "ui/widgets/navigation/navigation_bar.h"
#include "ui/widgets/navigation/sample_destinations.h"

#include <QVBoxLayout>

NavigationBarShowcase::NavigationBarShowcase(QWidget *parent)
    : QWidget(parent)
    , m_bar(new NavigationBar())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar->setDestinations(SampleDestinations::three(QStringLiteral("12")));
    m_bar->setAccessibleName(QStringLiteral("NavigationBar"));
    layout->addWidget(new BehindBarArea(QStringLiteral("Behind NavBar"), m_bar, this));
}
