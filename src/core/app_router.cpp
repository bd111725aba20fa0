/*
 * Keeps a root stack of Page values, where a page whose route has children carries its own nested
 * stack of child names. Every query resolves names and paths through one RouteCollection, built
 * lazily from the route table. push, popAndPush and pop edit either the nested stack of the top
 * page or the root stack, then report the direction through emitChanged. navigateToPath instead
 * rebuilds the stack from a path.
 */
#include "core/app_router.h"

#include <stdexcept>

AppRouter::AppRouter(QList<RouteConfig> routes, QObject *parent)
    : QObject(parent)
    , m_routes(std::move(routes))
{ }

std::shared_ptr<const RouteCollection> AppRouter::collection() const
{
    // The collection is built on the first call, and later calls share it; a broken table throws
    // RouteConfigError from whichever call comes first.
    if (!m_collection)
        m_collection = RouteCollection::build(m_routes);
    return m_collection;
}

bool AppRouter::isKnownRoute(const QString &name) const
{
    if (collection()->findByName(name))
        return true;
    // A child route never appears in the root collection, so it is known only through the page
    // that holds it.
    return !parentOf(name).isEmpty();
}

QString AppRouter::parentOf(const QString &name) const
{
    // Only one level of nesting is searched, and the first root entry whose children hold the name
    // wins.
    for (const RouteEntry &entry : collection()->entries()) {
        if (entry.children && entry.children->findByName(name))
            return entry.name;
    }
    return {};
}

void AppRouter::requireKnown(const QString &name) const
{
    if (!isKnownRoute(name))
        throw std::invalid_argument(("Unknown route: " + name).toStdString());
}

AppRouter::Page AppRouter::pageFor(const QString &name) const
{
    const QString parent = parentOf(name);
    // A child opened on its own becomes the single child of a fresh parent page.
    if (!parent.isEmpty())
        return Page {parent, {name}};
    Page page {name, {}};
    const RouteEntry *entry = collection()->findByName(name);
    if (entry && entry->children) {
        // A parent opened by name starts with its default child, or with an empty nested stack if
        // it has none.
        if (const RouteEntry *child = entry->children->defaultEntry())
            page.children << child->name;
    }
    return page;
}

void AppRouter::push(const PageRouteInfo &route)
{
    requireKnown(route.pageName);
    const QString parent = parentOf(route.pageName);
    // The child joins the nested stack only when its parent is already on top; otherwise a new
    // parent page holding just this child is pushed.
    if (!parent.isEmpty() && !m_stack.isEmpty() && m_stack.last().name == parent)
        m_stack.last().children << route.pageName;
    else
        m_stack << pageFor(route.pageName);
    emitChanged(Transition::Forward);
}

void AppRouter::removeTopPage()
{
    if (m_stack.isEmpty())
        return;
    Page &top = m_stack.last();
    // The nested stack keeps at least one child, so popping its last child removes the whole frame
    // instead.
    if (top.children.size() > 1)
        top.children.removeLast();
    else
        m_stack.removeLast();
}

void AppRouter::popAndPush(const PageRouteInfo &route)
{
    requireKnown(route.pageName);
    const QString parent = parentOf(route.pageName);
    if (!parent.isEmpty() && !m_stack.isEmpty() && m_stack.last().name == parent) {
        // The top page of the nested stack gives way; the frame around it stays.
        m_stack.last().children.last() = route.pageName;
    } else {
        // After the top is removed, the parent may now be on top. For example, with stack [Login,
        // Dashboard[Charts]] and a popAndPush of Charts, Login stays on top and Dashboard[Charts]
        // is pushed again.
        removeTopPage();
        if (!parent.isEmpty() && !m_stack.isEmpty() && m_stack.last().name == parent)
            m_stack.last().children << route.pageName;
        else
            m_stack << pageFor(route.pageName);
    }
    emitChanged(Transition::Forward);
}

void AppRouter::replace(const PageRouteInfo &route)
{
    popAndPush(route);
}

bool AppRouter::canPop() const
{
    if (m_stack.isEmpty())
        return false;
    // Mirrors removeTopPage: popping is allowed while a nested stack has more than one child or
    // another root page lies below.
    return m_stack.last().children.size() > 1 || m_stack.size() > 1;
}

bool AppRouter::pop()
{
    if (!canPop())
        return false;
    removeTopPage();
    emitChanged(Transition::Backward);
    return true;
}

bool AppRouter::navigateToPath(const QString &rawPath, QString *error)
{
    QString path = rawPath.trimmed();
    // A lone "/" is kept, so the root path still matches.
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const auto root = collection();

    // Sections count from the empty text before the leading slash. For "/dashboard/charts-route",
    // head is "/dashboard" and rest is "charts-route". A path with at most one slash is looked up
    // whole.
    const QString head = path.section(QLatin1Char('/'), 0, 1);
    const QString rest = path.section(QLatin1Char('/'), 2);
    const RouteEntry *entry = root->findByPath(path.count(QLatin1Char('/')) <= 1 ? path : head);
    // Only one redirect hop is followed.
    if (entry && entry->isRedirect())
        entry = root->findByPath(entry->redirectTo);

    Page page;
    if (entry) {
        page.name = entry->name;
        if (entry->children) {
            const RouteEntry *child = rest.isEmpty() ? entry->children->defaultEntry()
                                                     : entry->children->findByPath(rest);
            // A child path that names a redirect is rejected rather than followed.
            if (!child || child->isRedirect())
                entry = nullptr;
            else
                page.children << child->name;
        } else if (!rest.isEmpty()) {
            entry = nullptr;
        }
    }
    if (!entry) {
        if (error)
            *error = QStringLiteral("No route matches the path \"%1\".").arg(rawPath);
        return false;
    }
    // A successful navigation drops the whole history and leaves a single page.
    m_stack = {page};
    emitChanged(Transition::None);
    return true;
}

QString AppRouter::currentPath() const
{
    if (m_stack.isEmpty())
        return QStringLiteral("/");
    const Page &top = m_stack.last();
    const auto root = collection();
    const RouteEntry *entry = root->findByName(top.name);
    QString path = entry ? entry->path : QString();
    if (entry && entry->children && !top.children.isEmpty()) {
        const RouteEntry *child = entry->children->findByName(top.children.last());
        // A child whose path is empty, such as one at its collection's initial path, adds no
        // segment.
        if (child && !child->path.isEmpty())
            path += QLatin1Char('/') + child->path;
    }
    return path;
}

QString AppRouter::currentName() const
{
    if (m_stack.isEmpty())
        return {};
    const Page &top = m_stack.last();
    return top.children.isEmpty() ? top.name : top.children.last();
}

void AppRouter::emitChanged(Transition transition)
{
    m_lastTransition = transition;
    emit stackChanged(transition);
}
