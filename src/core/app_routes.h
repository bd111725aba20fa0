#pragma once

#include "core/route_collection.h"

#include <QString>

// What screens push: a route value names its page and carries nothing else.
struct PageRouteInfo
{
    QString pageName;
};

#define ROOT_ROUTE(Name, Path, Initial, Screen)                                                    \
    struct Name : PageRouteInfo                                                                    \
    {                                                                                              \
        Name()                                                                                     \
            : PageRouteInfo {QStringLiteral(#Name)}                                                \
        { }                                                                                        \
    };
#define CHILD_ROUTE(Name, Path, Screen) ROOT_ROUTE(Name, Path, false, Screen)
#include "core/app_routes.def"
#undef ROOT_ROUTE
#undef CHILD_ROUTE

// The declared route tree: twelve root routes, the last of which holds the dashboard's children.
QList<RouteConfig> appRouteTable();
