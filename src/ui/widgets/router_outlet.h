#pragma once

#include "core/app_router.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QStackedLayout;
class SnapshotFade;
class ThemePaletteHold;

// Interface of a page that hosts a nested stack of its own (the dashboard frame).
class NestedRouteHost
{
public:
    virtual ~NestedRouteHost() = default;
    virtual void setChildPages(const QStringList &names, AppRouter::Transition transition) = 0;
};

// Shows a stack of pages, one widget per page name, and cross-fades when the top page changes
// (a SnapshotFade on the shared animation driver). Widgets of pages that stay in the stack are
// kept. Routed pages that leave the stack are kept too, hidden, up to keptPageLimit() of them
// (the most recently left): when their name comes back they are shown again as the user left
// them instead of being built again. A kept page still follows language, size and theme
// changes (its palette is held while hidden and taken anew when it shows). A page may push
// pages of its own over the routed ones (a conversation opened from a list): they stay on top
// until popped or until the routed pages change, and popped ones are destroyed.
class RouterOutlet : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(const QString &pageName)>;
    static constexpr int kDefaultKeptPages = 3;

    explicit RouterOutlet(Factory factory, QWidget *parent = nullptr);
    ~RouterOutlet() override;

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

    // How many routed pages that left the stack are kept for a later visit (0: none, every
    // visit builds the page again). Lowering it destroys the pages over the new limit.
    void setKeptPageLimit(int limit);
    int keptPageLimit() const { return m_keptLimit; }
    // Names of the kept pages, the most recently left first.
    QStringList keptPageNames() const;
    // Destroys the kept pages.
    void dropKeptPages();
    // The innermost outlet that shows `widget` (null when none does).
    static RouterOutlet *nearest(const QWidget *widget);

    // Duration of the page transition; 0 switches without animation.
    static void setTransitionMs(int ms);
    static int transitionMs();

private:
    void startTransition(const QImage &from, AppRouter::Transition transition);
    QImage snapshotFor(AppRouter::Transition transition);
    void dropPushedPages();
    void keepPage(const QString &name, QWidget *page);
    QWidget *takeKept(const QString &name);
    void trimKept(int limit);

    struct KeptPage
    {
        QString name;
        QPointer<QWidget> page;
        std::shared_ptr<ThemePaletteHold> palette;
    };

    Factory m_factory;
    QStackedLayout *m_layout;
    QStringList m_names;
    QList<QPointer<QWidget>> m_pages;
    QList<QPointer<QWidget>> m_pushed;
    QList<KeptPage> m_kept; // the most recently left first
    int m_keptLimit = kDefaultKeptPages;
    QPointer<SnapshotFade> m_fade;
};
