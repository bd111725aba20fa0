#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

// A route as declared in the route table: a page name, an optional path segment, the
// initial flag and the routes of its nested stack.
struct RouteConfig
{
    QString name;
    std::optional<QString> path;
    bool initial = false;
    QList<RouteConfig> children;
};

// Raised when a route table breaks the rules of building a collection.
class RouteConfigError : public std::runtime_error
{
public:
    explicit RouteConfigError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }
    QString message() const { return m_message; }

private:
    QString m_message;
};

class RouteCollection;

// One entry of a built collection: either a page route with its resolved path, or the
// redirect put in front of a collection whose initial route does not sit at the initial path.
struct RouteEntry
{
    QString name; // empty for a redirect
    QString path;
    QString redirectTo; // set for a redirect only
    std::shared_ptr<const RouteCollection> children;

    bool isRedirect() const { return !redirectTo.isEmpty(); }
};

class RouteCollection
{
public:
    static std::shared_ptr<const RouteCollection> build(const QList<RouteConfig> &routes,
                                                        bool nested = false);

    const QList<RouteEntry> &entries() const { return m_entries; }
    QString initialPath() const { return m_initialPath; }
    bool isNested() const { return m_nested; }

    const RouteEntry *findByName(const QString &name) const;
    const RouteEntry *findByPath(const QString &path) const;
    // The entry shown when the collection's own path is opened (the empty path of a nested stack).
    const RouteEntry *defaultEntry() const;

private:
    QList<RouteEntry> m_entries;
    QString m_initialPath;
    bool m_nested = false;
};

// "ForgetPasswordRoute" -> "forget-password-route".
QString toKebabCase(const QString &name);
