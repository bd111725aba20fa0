#pragma once

#include "core/app_router.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QStackedLayout;
class QTimer;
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
// kept; routed pages that leave it are destroyed with their state. For the last
// sparePageLimit() pages left, a fresh page nobody has touched is built afterwards, hidden, once
// the transition has ended (or the time one takes) and the event loop is idle, one page per
// pass: a spare. A visit to a page that has a spare shows the spare instead of building the
// page, so opening it again costs no build and starts as a first visit does. A spare follows
// language, size and theme changes made while it is hidden (its palette is held while hidden and
// taken anew when it shows). A page may push pages of its own over the routed ones (a conversation
// opened from a list): they stay on top until popped or until the routed pages change, and popped
// ones are destroyed.
class RouterOutlet : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(const QString &pageName)>;
    static constexpr int kDefaultSparePages = 3;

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

    // For how many of the routed pages left last a spare is built (0: none, every visit builds
    // the page). Lowering it destroys the spares over the new limit.
    void setSparePageLimit(int limit);
    int sparePageLimit() const { return m_spareLimit; }
    // Names of the spares built, the most recently left page first.
    QStringList sparePageNames() const;
    // Whether spares of pages left are still to be built.
    bool sparePagesPending() const;
    // Destroys the spares and builds none for the pages left so far.
    void dropSparePages();
    // The innermost outlet that shows `widget` (null when none does).
    static RouterOutlet *nearest(const QWidget *widget);

    // Duration of the page transition; 0 switches without animation.
    static void setTransitionMs(int ms);
    static int transitionMs();

signals:
    // `page`, a spare, has just been built and laid out at the outlet's size, hidden; what is
    // changed on it now is laid out before it shows.
    void spareBuilt(QWidget *page);

private:
    void startTransition(const QImage &from, AppRouter::Transition transition);
    QImage snapshotFor(AppRouter::Transition transition);
    void dropPushedPages();
    void wantSpare(const QString &name);
    QWidget *takeSpare(const QString &name);
    void trimSpares(int limit);
    void scheduleSpares(int delayMs);
    void buildNextSpare();

    // A page left lately: its spare once built (null until then).
    struct SparePage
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
    QList<SparePage> m_spares; // the most recently left first
    int m_spareLimit = kDefaultSparePages;
    QTimer *m_spareTimer;
    QPointer<SnapshotFade> m_fade;
};
