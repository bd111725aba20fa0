/*
 * Factory functions that each return a new parentless showcase widget for the drawer, navigation
 * drawer or app bar samples; the caller parents it.
 */
#include "ui/settings/screen/component_samples.h"

#include "ui/widgets/navigation/app_bar_showcase.h"
#include "ui/widgets/navigation/drawer_showcase.h"
#include "ui/widgets/navigation/navigation_drawer_showcase.h"

#include <QWidget>

namespace ComponentSamples {

QWidget *drawer()
{
    return new DrawerShowcase();
}

QWidget *navigationDrawer()
{
    return new NavigationDrawerShowcase();
}

QWidget *appBars()
{
    return new AppBarShowcase();
}

} // namespace ComponentSamples
