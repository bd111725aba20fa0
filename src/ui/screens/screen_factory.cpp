/*
 * Maps each page name in the route definitions to a function that builds its screen, and creates
 * screens by page name, with a placeholder for any unknown name.
 */
#include "ui/screens/screen_factory.h"

#include "core/app_routes.h"
#include "ui/screens/screen_headers.h" // generated: the header of every screen class

#include <QHash>
#include <functional>

namespace {
using Maker = std::function<QWidget *()>;

// A placeholder is built with its route's page name; every other screen type is built with no
// arguments.
template<class Screen, class Route> Maker make()
{
    if constexpr (std::is_same_v<Screen, PlaceholderScreen>)
        return [] {
            return new PlaceholderScreen(Route().pageName);
        };
    else
        return [] {
            return new Screen();
        };
}

const QHash<QString, Maker> &screenTable()
{
    // Built once, on the first call. Each route line in the definitions file expands to one
    // insert, and child routes go through the root macro. A repeated page name replaces the
    // earlier entry.
    static const QHash<QString, Maker> table = [] {
        QHash<QString, Maker> t;
#define ROOT_ROUTE(Name, Path, Initial, Screen) t.insert(Name().pageName, make<Screen, Name>());
#define CHILD_ROUTE(Name, Path, Screen) ROOT_ROUTE(Name, Path, false, Screen)
#include "core/app_routes.def"
#undef ROOT_ROUTE
#undef CHILD_ROUTE
        return t;
    }();
    return table;
}
} // namespace

QWidget *createScreen(const QString &pageName)
{
    const auto &table = screenTable();
    const auto it = table.find(pageName);
    if (it != table.end())
        return it.value()();
    // The screen comes back without a parent, so the caller must give it one or delete it.
    return new PlaceholderScreen(pageName);
}
