#include "ui/widgets/router_outlet.h"

#include "ui/style/snapshot_fade.h"
#include "ui/style/theme_palette_hold.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QLayout>
#include <QPainter>
#include <QQueue>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>

namespace {
int g_transitionMs = 220;

// The parts of `widget` that other widgets of its window lie over (the frame's top bar over the
// pages), in `widget`'s coordinates.
QRegion coveredByOthers(const QWidget *widget)
{
    QRegion covered;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible())
                covered += QRect(widget->mapFrom(parent, sibling->pos()), sibling->size());
        }
    }
    return covered & widget->rect();
}

// What `widget` shows, as last painted: a copy of its part of the window's backing store when
// that is a raster image (a copy of memory, not a repaint), with the parts that other widgets
// cover rendered again without them; otherwise the widget rendered again.
QImage paintedLook(QWidget *widget)
{
    QWidget *window = widget->window();
    const qreal dpr = window->devicePixelRatioF();
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return widget->grab().toImage();
    const QImage &image = *static_cast<const QImage *>(device);
    const QRect area((QPointF(widget->mapTo(window, QPoint(0, 0))) * dpr).toPoint(),
                     (QSizeF(widget->size()) * dpr).toSize());
    if (area.isEmpty() || !image.rect().contains(area) || image.depth() != 32)
        return widget->grab().toImage();
    QImage copy(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.format() == copy.format() || image.format() == QImage::Format_RGB32) {
        const qsizetype rowBytes = qsizetype(area.width()) * 4;
        const qsizetype offset = qsizetype(area.left()) * 4;
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(copy.scanLine(y), image.constScanLine(area.top() + y) + offset,
                        std::size_t(rowBytes));
    } else {
        copy = image.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    copy.setDevicePixelRatio(dpr);
    const QRegion covered = coveredByOthers(widget);
    if (!covered.isEmpty()) {
        {
            QPainter painter(&copy);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect &rect : covered)
                painter.fillRect(rect, Qt::transparent);
        }
        widget->render(&copy, covered.boundingRect().topLeft(), covered,
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return copy;
}

// Lays out the hidden tree of `root` as showing it would (what its widgets were given while
// hidden, sizes and places, is delivered now and their layouts placed), so that showing it later
// finds nothing left to lay out.
void layOutHidden(QWidget *root)
{
    root->ensurePolished();
    QQueue<QWidget *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        QWidget *w = queue.dequeue();
        if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
            w->setAttribute(Qt::WA_PendingMoveEvent, false);
            QMoveEvent event(w->pos(), w->pos());
            QCoreApplication::sendEvent(w, &event);
        }
        if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
            w->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent event(w->size(), QSize());
            QCoreApplication::sendEvent(w, &event);
        }
        // After the resize (which may rebuild the widget's inside): places the children.
        if (QLayout *layout = w->layout())
            layout->activate();
        for (QObject *child : w->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && !widget->isWindow() && !widget->isHidden())
                queue.enqueue(widget);
        }
    }
}

// A page transition that tells its outlet when it has ended.
class PageFade : public SnapshotFade
{
public:
    PageFade(QWidget *host, QImage snapshot, int durationMs, std::function<void()> onEnd)
        : SnapshotFade(host, std::move(snapshot), durationMs, QEasingCurve::OutCubic)
        , m_onEnd(std::move(onEnd))
    { }

protected:
    void finished(QImage) override
    {
        if (m_onEnd)
            m_onEnd();
    }

private:
    std::function<void()> m_onEnd;
};
} // namespace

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
    , m_spareTimer(new QTimer(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_spareTimer->setSingleShot(true);
    m_spareTimer->setInterval(0);
    connect(m_spareTimer, &QTimer::timeout, this, &RouterOutlet::buildNextSpare);
}

RouterOutlet::~RouterOutlet()
{
    // The spares go with the outlet: nothing to give back to them.
    for (SparePage &spare : m_spares) {
        if (spare.palette)
            spare.palette->abandon();
    }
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

QImage RouterOutlet::snapshotFor(AppRouter::Transition transition)
{
    QWidget *before = currentPage();
    if (before && isVisible() && g_transitionMs > 0 && transition != AppRouter::Transition::None)
        return paintedLook(this);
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

    qsizetype same = 0;
    while (same < names.size() && same < m_names.size() && names.at(same) == m_names.at(same)
           && m_pages.at(same))
        ++same;
    while (m_pages.size() > same) {
        QPointer<QWidget> page = m_pages.takeLast();
        const QString name = m_names.takeLast();
        if (page) {
            m_layout->removeWidget(page);
            page->hide();
            page->deleteLater();
        }
        wantSpare(name);
    }
    for (qsizetype i = same; i < names.size(); ++i) {
        QWidget *page = takeSpare(names.at(i));
        if (!page)
            page = m_factory(names.at(i));
        m_layout->addWidget(page);
        m_pages.append(page);
        m_names.append(names.at(i));
    }
    // Over the limit only once the pages wanted again have been taken back.
    trimSpares(m_spareLimit);
    if (QWidget *top = currentPage()) {
        m_layout->setCurrentWidget(top);
        if (top != before && !snapshot.isNull())
            startTransition(snapshot, transition);
    }
    // Without a transition, after the time one would take: the new page's first frames go first.
    scheduleSpares(g_transitionMs);
}

void RouterOutlet::startTransition(const QImage &from, AppRouter::Transition transition)
{
    // The old page lies on top as a picture and fades out while the new one shows through; a
    // running fade gives way to the new one.
    if (m_fade)
        m_fade->finishNow();
    const int ms
        = transition == AppRouter::Transition::Backward ? g_transitionMs * 3 / 4 : g_transitionMs;
    m_fade = new PageFade(this, from, ms, [this] { scheduleSpares(0); });
}

void RouterOutlet::wantSpare(const QString &name)
{
    if (m_spareLimit <= 0)
        return;
    for (qsizetype i = 0; i < m_spares.size(); ++i) {
        if (m_spares.at(i).name == name) {
            m_spares.move(i, 0);
            return;
        }
    }
    m_spares.prepend({name, nullptr, nullptr});
}

QWidget *RouterOutlet::takeSpare(const QString &name)
{
    for (qsizetype i = 0; i < m_spares.size(); ++i) {
        if (m_spares.at(i).name != name)
            continue;
        const SparePage spare = m_spares.takeAt(i);
        if (spare.palette)
            spare.palette->release();
        return spare.page;
    }
    return nullptr;
}

void RouterOutlet::trimSpares(int limit)
{
    while (m_spares.size() > qMax(0, limit)) {
        const SparePage spare = m_spares.takeLast();
        if (spare.palette)
            spare.palette->abandon();
        if (spare.page)
            spare.page->deleteLater();
    }
}

bool RouterOutlet::sparePagesPending() const
{
    return std::any_of(m_spares.cbegin(), m_spares.cend(),
                       [](const SparePage &spare) { return !spare.page; });
}

void RouterOutlet::scheduleSpares(int delayMs)
{
    // The end of a running transition schedules them again.
    if (sparePagesPending() && !isAnimating())
        m_spareTimer->start(delayMs);
}

void RouterOutlet::buildNextSpare()
{
    if (isAnimating())
        return;
    const auto wanted = std::find_if(m_spares.begin(), m_spares.end(),
                                     [](const SparePage &spare) { return !spare.page; });
    if (wanted == m_spares.end())
        return;
    const QString name = wanted->name;
    QWidget *page = m_factory(name);
    page->setParent(this);
    page->hide();
    page->setGeometry(rect());
    layOutHidden(page);
    emit spareBuilt(page);
    layOutHidden(page);
    // The list may have changed while the page was built.
    for (SparePage &spare : m_spares) {
        if (spare.name == name && !spare.page) {
            spare.page = page;
            spare.palette = std::make_shared<ThemePaletteHold>(page);
            page = nullptr;
            break;
        }
    }
    if (page)
        page->deleteLater();
    scheduleSpares(0);
}

void RouterOutlet::setSparePageLimit(int limit)
{
    m_spareLimit = qMax(0, limit);
    trimSpares(m_spareLimit);
}

QStringList RouterOutlet::sparePageNames() const
{
    QStringList names;
    for (const SparePage &spare : m_spares) {
        if (spare.page)
            names << spare.name;
    }
    return names;
}

void RouterOutlet::dropSparePages()
{
    trimSpares(0);
}
