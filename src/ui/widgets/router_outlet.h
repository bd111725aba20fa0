#pragma once

#include "core/app_router.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedLayout;
class SnapshotFade;

// Interface of a page that hosts a nested stack of its own (the dashboard frame).
class NestedRouteHost
{
public:
    virtual ~NestedRouteHost() = default;
    virtual void setChildPages(const QStringList &names, AppRouter::Transition transition) = 0;
};

// Shows a stack of pages, one widget per page name, and cross-fades when the top page changes
// (a SnapshotFade on the shared animation driver). Widgets of pages that stay in the stack are
// kept; popped pages are destroyed.
class RouterOutlet : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(const QString &pageName)>;

    explicit RouterOutlet(Factory factory, QWidget *parent = nullptr);

    void setPages(const QStringList &names, AppRouter::Transition transition);
    QStringList pageNames() const { return m_names; }
    QWidget *currentPage() const;
    QWidget *pageAt(int index) const;
    bool isAnimating() const;

    // Duration of the page transition; 0 switches without animation.
    static void setTransitionMs(int ms);
    static int transitionMs();

private:
    void startTransition(const QImage &from, AppRouter::Transition transition);

    Factory m_factory;
    QStackedLayout *m_layout;
    QStringList m_names;
    QList<QPointer<QWidget>> m_pages;
    QPointer<SnapshotFade> m_fade;
};
