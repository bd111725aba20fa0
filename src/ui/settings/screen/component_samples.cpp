#include "component_samples.h"

#include "app_bar_showcase.h"
#include "drawer_showcase.h"
#include "navigation_drawer_showcase.h"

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
