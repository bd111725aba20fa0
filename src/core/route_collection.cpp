/*
 * Builds an immutable route collection from declared configs. It resolves each path, recursing
 * into children as nested collections, and enforces the table rules by throwing RouteConfigError.
 * Lookups walk the entries in order, and a redirect entry may be put first to point the initial
 * path at the initial route.
 */
#include "core/route_collection.h"

#include <QSet>
#include <QStringList>

QString toKebabCase(const QString &name)
{
    QString out;
    out.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // Every capital after the first character gets a dash: "ChartsRoute" becomes
        // "charts-route" and "ABRoute" becomes "a-b-route".
        if (i > 0 && c.isUpper())
            out += QLatin1Char('-');
        out += c;
    }
    return out.toLower();
}

std::shared_ptr<const RouteCollection> RouteCollection::build(const QList<RouteConfig> &routes,
                                                              bool nested)
{
    auto collection = std::make_shared<RouteCollection>();
    collection->m_nested = nested;
    // The initial path is "/" at the root and the empty segment in a nested collection.
    collection->m_initialPath = nested ? QString() : QStringLiteral("/");

    QStringList initialNames;
    for (const RouteConfig &route : routes) {
        if (route.initial)
            initialNames << route.name;
    }
    // At most one initial route is allowed, and the error lists every route flagged initial.
    if (initialNames.size() > 1) {
        throw RouteConfigError(
            QStringLiteral(
                "Invalid data\nThere are more than one initial route in this collection\n")
            + initialNames.join(QLatin1Char('\n')));
    }

    bool hasValidInitialPath = false;
    const RouteConfig *initialRoute = nullptr;
    QString initialRoutePath;
    QSet<QString> names;

    for (const RouteConfig &route : routes) {
        RouteEntry entry;
        entry.name = route.name;
        // Children are built first, so an error inside them surfaces before this level's
        // duplicate-name check.
        if (!route.children.isEmpty())
            entry.children = build(route.children, true);

        if (!route.path.has_value()) {
            // An initial route without a path sits at the initial path. Other routes take their
            // kebab-cased name, prefixed by "/" only at the root.
            if (route.initial)
                entry.path = collection->m_initialPath;
            else
                entry.path = (nested ? QString() : QStringLiteral("/")) + toKebabCase(route.name);
        } else {
            const QString &path = *route.path;
            if (nested && path.startsWith(QLatin1Char('/')))
                throw RouteConfigError(QStringLiteral("Sub-paths can not start with a \"/\": ")
                                       + path);
            // A root path must start with "/" or "*"; nested paths are relative and must not start
            // with "/".
            if (!nested && !path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1Char('*')))
                throw RouteConfigError(
                    QStringLiteral("Root-paths must start with a \"/\" or be a wild-card:  ")
                    + path);
            entry.path = path;
        }
        // Any entry at the initial path counts, whether or not it is the initial route.
        if (entry.path == collection->m_initialPath)
            hasValidInitialPath = true;
        if (names.contains(route.name))
            throw RouteConfigError(QStringLiteral("Route name must be unique"));
        names.insert(route.name);
        if (route.initial) {
            initialRoute = &route;
            initialRoutePath = entry.path;
        }
        collection->m_entries.append(entry);
    }

    // With the initial route at "/home" and nothing at "/", a redirect "/" → "/home" goes first.
    // If another route already sits at the initial path, no redirect is added.
    if (initialRoute && !hasValidInitialPath) {
        RouteEntry redirect;
        redirect.path = collection->m_initialPath;
        redirect.redirectTo = initialRoutePath;
        collection->m_entries.prepend(redirect);
    }
    return collection;
}

const RouteEntry *RouteCollection::findByName(const QString &name) const
{
    for (const RouteEntry &entry : m_entries) {
        // Redirects have no name and are skipped.
        if (!entry.isRedirect() && entry.name == name)
            return &entry;
    }
    return nullptr;
}

const RouteEntry *RouteCollection::findByPath(const QString &path) const
{
    for (const RouteEntry &entry : m_entries) {
        // The first entry with an equal path wins, whether or not it is a redirect.
        if (entry.path == path)
            return &entry;
    }
    return nullptr;
}

const RouteEntry *RouteCollection::defaultEntry() const
{
    // Exactly one redirect hop is resolved.
    const RouteEntry *entry = findByPath(m_initialPath);
    if (entry && entry->isRedirect())
        return findByPath(entry->redirectTo);
    return entry;
}
