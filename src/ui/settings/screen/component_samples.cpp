#include "component_samples.h"

#include <QWidget>

#if __has_include("drawer_showcase.h")
#include "drawer_showcase.h"
#define QUILLARY_HAVE_DRAWER_SAMPLES 1
#endif
#if __has_include("navigation_drawer_showcase.h")
#include "navigation_drawer_showcase.h"
#define QUILLARY_HAVE_NAVIGATION_DRAWER_SAMPLES 1
#endif
#if __has_include("app_bar_showcase.h")
#include "app_bar_showcase.h"
#define QUILLARY_HAVE_APP_BAR_SAMPLES 1
#endif

namespace ComponentSamples {

QWidget *drawer()
{
#ifdef QUILLARY_HAVE_DRAWER_SAMPLES
    return new DrawerShowcase();
#else
    return new QWidget();
#endif
}

QWidget *navigationDrawer()
{
#ifdef QUILLARY_HAVE_NAVIGATION_DRAWER_SAMPLES
    return new NavigationDrawerShowcase();
#else
    return new QWidget();
#endif
}

QWidget *appBars()
{
#ifdef QUILLARY_HAVE_APP_BAR_SAMPLES
    return new AppBarShowcase();
#else
    return new QWidget();
#endif
}

} // namespace ComponentSamples
