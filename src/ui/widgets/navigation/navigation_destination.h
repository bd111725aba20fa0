#pragma once

#include <QString>

// One destination of a navigation component: Material icon names for the unselected and the
// selected look, its label and an optional badge ("" for none, " " for a small dot).
struct NavigationDestination
{
    QString icon;
    QString selectedIcon;
    QString label;
    QString badge;
};
