#pragma once

#include "core/app_routes.h"
#include "core/route_collection.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

// The application's single router: a root stack of pages in which a page with nested routes
// (the dashboard frame) keeps a stack of its own. Pure navigation logic; outlets in the UI
// layer follow `stackChanged`.
class AppRouter : public QObject
{
    Q_OBJECT

public:
    struct Page
    {
        QString name;
        QStringList children; // the nested stack, bottom first; empty for pages without children
        bool operator==(const Page &) const = default;
    };

    enum class Transition { None, Forward, Backward };
    Q_ENUM(Transition)

    explicit AppRouter(QList<RouteConfig> routes = appRouteTable(), QObject *parent = nullptr);

    // The built root collection (built on first use; throws RouteConfigError for a broken table).
    std::shared_ptr<const RouteCollection> collection() const;

    const QList<Page> &stack() const { return m_stack; }
    Transition lastTransition() const { return m_lastTransition; }

    void push(const PageRouteInfo &route);
    void popAndPush(const PageRouteInfo &route);
    void replace(const PageRouteInfo &route);
    bool pop();
    // The platform's back action: pops the top-most page that can be popped.
    bool back() { return pop(); }
    bool canPop() const;

    // Opens a path such as "/dashboard/charts-route"; "/" follows its redirect. Replaces the
    // stack. Returns false and sets `error` when the path matches no route.
    bool navigateToPath(const QString &path, QString *error = nullptr);

    QString currentPath() const;
    // Name of the page on top: the top child of a page with a nested stack, else the top page.
    QString currentName() const;
    bool isKnownRoute(const QString &name) const;
    // The parent page name of a nested route, or an empty string for a root route.
    QString parentOf(const QString &name) const;

    // The window that hosts the root navigator's overlay (toasts and the like).
    QObject *navigatorHost() const { return m_navigatorHost; }
    void setNavigatorHost(QObject *host) { m_navigatorHost = host; }

signals:
    void stackChanged(AppRouter::Transition transition);

private:
    Page pageFor(const QString &name) const;
    void requireKnown(const QString &name) const;
    void removeTopPage();
    void emitChanged(Transition transition);

    QList<RouteConfig> m_routes;
    mutable std::shared_ptr<const RouteCollection> m_collection;
    QList<Page> m_stack;
    Transition m_lastTransition = Transition::None;
    QPointer<QObject> m_navigatorHost;
};
