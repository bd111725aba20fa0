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
// kept; popped pages are destroyed. A page may push pages of its own over the routed ones (a
// conversation opened from a list): they stay on top until popped or until the routed pages
// change.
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

    // Shows `page` (taken over) on top of the routed pages.
    void pushPage(QWidget *page);
    // Removes the top pushed page; false when there is none.
    bool popPage();
    int pushedPageCount() const { return int(m_pushed.size()); }
    // The innermost outlet that shows `widget` (null when none does).
    static RouterOutlet *nearest(const QWidget *widget);

    // Duration of the page transition; 0 switches without animation.
    static void setTransitionMs(int ms);
    static int transitionMs();

private:
    void startTransition(const QImage &from, AppRouter::Transition transition);
    QImage snapshotFor(AppRouter::Transition transition) const;
    void dropPushedPages();

    Factory m_factory;
    QStackedLayout *m_layout;
    QStringList m_names;
    QList<QPointer<QWidget>> m_pages;
    QList<QPointer<QWidget>> m_pushed;
    QPointer<SnapshotFade> m_fade;
};
