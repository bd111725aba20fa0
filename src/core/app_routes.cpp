/*
 * Builds the route table by expanding app_routes.def twice over. Each ROOT_ROUTE appends a root
 * config, and each CHILD_ROUTE appends to one shared list of children.
 */
#include "core/app_routes.h"

namespace {
// A null path leaves the path unset, so RouteCollection derives it from the name.
std::optional<QString> pathOf(const char *path)
{
    return path ? std::optional<QString>(QString::fromUtf8(path)) : std::nullopt;
}
} // namespace

QList<RouteConfig> appRouteTable()
{
    QList<RouteConfig> root;
    QList<RouteConfig> children;
#define ROOT_ROUTE(Name, Path, Initial, Screen)                                                    \
    root.append({QStringLiteral(#Name), pathOf(Path), Initial, {}});
#define CHILD_ROUTE(Name, Path, Screen)                                                            \
    children.append({QStringLiteral(#Name), pathOf(Path), false, {}});
#include "core/app_routes.def"
#undef ROOT_ROUTE
#undef CHILD_ROUTE
    // Every child route ends up under the last root route declared.
    root.last().children = children;
    return root;
}
