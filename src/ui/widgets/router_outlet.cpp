#include "ui/widgets/router_outlet.h"

#include "ui/style/snapshot_fade.h"
#include "ui/style/theme_palette_hold.h"

#include <QBackingStore>
#include <QPainter>
#include <QStackedLayout>
#include <cstring>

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
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

RouterOutlet::~RouterOutlet()
{
    // The kept pages go with the outlet: nothing to give back to them.
    for (KeptPage &kept : m_kept)
        kept.palette->abandon();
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
            keepPage(name, page);
        }
    }
    for (qsizetype i = same; i < names.size(); ++i) {
        QWidget *page = takeKept(names.at(i));
        if (!page)
            page = m_factory(names.at(i));
        m_layout->addWidget(page);
        m_pages.append(page);
        m_names.append(names.at(i));
    }
    // Over the limit only once the pages wanted again have been taken back.
    trimKept(m_keptLimit);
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

void RouterOutlet::keepPage(const QString &name, QWidget *page)
{
    if (m_keptLimit <= 0) {
        page->deleteLater();
        return;
    }
    page->hide();
    m_kept.prepend({name, page, std::make_shared<ThemePaletteHold>(page)});
}

QWidget *RouterOutlet::takeKept(const QString &name)
{
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).name != name || !m_kept.at(i).page)
            continue;
        const KeptPage kept = m_kept.takeAt(i);
        kept.palette->release();
        return kept.page;
    }
    return nullptr;
}

void RouterOutlet::trimKept(int limit)
{
    while (m_kept.size() > qMax(0, limit)) {
        const KeptPage kept = m_kept.takeLast();
        kept.palette->abandon();
        if (kept.page)
            kept.page->deleteLater();
    }
}

void RouterOutlet::setKeptPageLimit(int limit)
{
    m_keptLimit = qMax(0, limit);
    trimKept(m_keptLimit);
}

QStringList RouterOutlet::keptPageNames() const
{
    QStringList names;
    for (const KeptPage &kept : m_kept) {
        if (kept.page)
            names << kept.name;
    }
    return names;
}

void RouterOutlet::dropKeptPages()
{
    trimKept(0);
}
