#pragma once

#include "ui/widgets/navigation/navigation_destination.h"

#include <QList>

// The destinations the navigation samples share: "Chat", "Tasks", "Folder" and, for the rail
// and the drawer, "Logout"; `chatBadge` goes on "Chat".
class SampleDestinations
{
public:
    static QList<NavigationDestination> three(const QString &chatBadge = QString());
    static QList<NavigationDestination> four(const QString &chatBadge = QString());
};
