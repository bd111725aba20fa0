#include "ui/widgets/router_outlet.h"

#include "ui/style/snapshot_fade.h"

#include <QStackedLayout>

namespace {
int g_transitionMs = 220;
}

void RouterOutlet::setTransitionMs(int ms)
{
    g_transitionMs = ms;
}

int RouterOutlet::transitionMs()
{
    return g_transitionMs;
}

RouterOutlet::RouterOutlet(Factory factory, QWidget *parent)
    : QWidget(parent)
    , m_factory(std::move(factory))
    , m_layout(new QStackedLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

QWidget *RouterOutlet::currentPage() const
{
    if (!m_pushed.isEmpty())
        return m_pushed.last();
    return m_pages.isEmpty() ? nullptr : m_pages.last().data();
}

QWidget *RouterOutlet::pageAt(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index).data() : nullptr;
}

bool RouterOutlet::isAnimating() const
{
    return m_fade && m_fade->isRunning();
}

QImage RouterOutlet::snapshotFor(AppRouter::Transition transition) const
{
    QWidget *before = currentPage();
    if (before && isVisible() && g_transitionMs > 0 && transition != AppRouter::Transition::None)
        return before->grab().toImage();
    return {};
}

void RouterOutlet::pushPage(QWidget *page)
{
    const QImage snapshot = snapshotFor(AppRouter::Transition::Forward);
    m_layout->addWidget(page);
    m_pushed.append(page);
    m_layout->setCurrentWidget(page);
    if (!snapshot.isNull())
        startTransition(snapshot, AppRouter::Transition::Forward);
}

bool RouterOutlet::popPage()
{
    while (!m_pushed.isEmpty() && !m_pushed.last())
        m_pushed.removeLast();
    if (m_pushed.isEmpty())
        return false;
    const QImage snapshot = snapshotFor(AppRouter::Transition::Backward);
    QWidget *page = m_pushed.takeLast();
    m_layout->removeWidget(page);
    page->hide();
    page->deleteLater();
    if (QWidget *top = currentPage()) {
        m_layout->setCurrentWidget(top);
        if (!snapshot.isNull())
            startTransition(snapshot, AppRouter::Transition::Backward);
    }
    return true;
}

void RouterOutlet::dropPushedPages()
{
    for (const QPointer<QWidget> &page : std::as_const(m_pushed)) {
        if (page) {
            m_layout->removeWidget(page);
            page->hide();
            page->deleteLater();
        }
    }
    m_pushed.clear();
}

RouterOutlet *RouterOutlet::nearest(const QWidget *widget)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *outlet = qobject_cast<RouterOutlet *>(w))
            return outlet;
    }
    return nullptr;
}

void RouterOutlet::setPages(const QStringList &names, AppRouter::Transition transition)
{
    QWidget *before = currentPage();
    const QImage snapshot = snapshotFor(transition);
    // Pages pushed over the routed ones belong to the routed top page as it was.
    if (names != m_names)
        dropPushedPages();

    qsizetype keep = 0;
    while (keep < names.size() && keep < m_names.size() && names.at(keep) == m_names.at(keep)
           && m_pages.at(keep))
        ++keep;
    while (m_pages.size() > keep) {
        QPointer<QWidget> page = m_pages.takeLast();
        m_names.removeLast();
        if (page) {
            m_layout->removeWidget(page);
            page->deleteLater();
        }
    }
    for (qsizetype i = keep; i < names.size(); ++i) {
        QWidget *page = m_factory(names.at(i));
        m_layout->addWidget(page);
        m_pages.append(page);
        m_names.append(names.at(i));
    }
    if (QWidget *top = currentPage()) {
        m_layout->setCurrentWidget(top);
        if (top != before && !snapshot.isNull())
            startTransition(snapshot, transition);
    }
}

void RouterOutlet::startTransition(const QImage &from, AppRouter::Transition transition)
{
    // The old page lies on top as a picture and fades out while the new one shows through; a
    // running fade gives way to the new one.
    if (m_fade)
        m_fade->finishNow();
    const int ms
        = transition == AppRouter::Transition::Backward ? g_transitionMs * 3 / 4 : g_transitionMs;
    m_fade = new SnapshotFade(this, from, ms, QEasingCurve::OutCubic);
}
