#include "app_routes.h"

namespace {
std::optional<QString> pathOf(const char *path)
{
    return path ? std::optional<QString>(QString::fromUtf8(path)) : std::nullopt;
}
} // namespace

QList<RouteConfig> appRouteTable()
{
    QList<RouteConfig> root;
    QList<RouteConfig> children;
#define ROOT_ROUTE(Name, Path, Initial)                                                            \
    root.append({QStringLiteral(#Name), pathOf(Path), Initial, {}});
#define CHILD_ROUTE(Name, Path) children.append({QStringLiteral(#Name), pathOf(Path), false, {}});
#include "app_routes.def"
#undef ROOT_ROUTE
#undef CHILD_ROUTE
    root.last().children = children;
    return root;
}
