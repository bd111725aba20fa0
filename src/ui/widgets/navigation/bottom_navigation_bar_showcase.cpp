/*
 * Builds a demo bottom navigation bar with the three sample destinations and a badge "12". The bar
 * is created without a parent and handed to a BehindBarArea titled "Behind Bottom", which fills a
 * margin-free vertical layout.
 */
#include "ui/widgets/navigation/bottom_navigation_bar_showcase.h"

#include "ui/widgets/navigation/behind_bar_area.h"
#include "ui/widgets/navigation/bottom_navigation_bar.h"
#include "ui/widgets/navigation/sample_destinations.h"

#include <QVBoxLayout>

BottomNavigationBarShowcase::BottomNavigationBarShowcase(QWidget *parent)
    : QWidget(parent)
    , m_bar(new BottomNavigationBar())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar->setDestinations(SampleDestinations::three(QStringLiteral("12")));
    m_bar->setAccessibleName(QStringLiteral("BottomNavigationBar"));
    layout->addWidget(new BehindBarArea(QStringLiteral("Behind Bottom"), m_bar, this));
}
