#pragma once

#include "ui/widgets/navigation/drawer.h"

class DrawerDestinations;

// The Material 3 navigation drawer: a drawer holding a headline and destination rows.
class NavigationDrawer : public Drawer
{
    Q_OBJECT

public:
    explicit NavigationDrawer(const QString &headline, QWidget *parent = nullptr);

    DrawerDestinations *destinations() const { return m_destinations; }

private:
    DrawerDestinations *m_destinations;
};
