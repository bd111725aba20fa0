#include "ui/shell/body_top_inset.h"

#include "ui/widgets/router_outlet.h"

#include <QEvent>
#include <QQueue>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <algorithm>

BodyTopInset::BodyTopInset(QObject *parent)
    : QObject(parent)
{ }

void BodyTopInset::setBody(QWidget *body)
{
    if (m_body)
        m_body->removeEventFilter(this);
    setTarget(nullptr, 0);
    m_searchNeeded = true;
    if (auto *outlet = qobject_cast<RouterOutlet *>(m_body.data()))
        disconnect(outlet, &RouterOutlet::spareBuilt, this, nullptr);
    m_body = body;
    if (body)
        body->installEventFilter(this);
    if (auto *outlet = qobject_cast<RouterOutlet *>(body))
        connect(outlet, &RouterOutlet::spareBuilt, this, &BodyTopInset::prepareSpare);
    schedule();
}

void BodyTopInset::setInset(int inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    m_searchNeeded = true;
    apply();
}

QWidget *BodyTopInset::currentPage() const
{
    if (auto *outlet = qobject_cast<RouterOutlet *>(m_body.data()))
        return outlet->currentPage();
    return m_body;
}

namespace {
const char *const kWholePage = "bodyTopInsetWholePage";
// On the widget of a spare page given the inset when the page was built: that inset.
const char *const kPresetInset = "bodyTopInsetPreset";
} // namespace

void BodyTopInset::keepWholePageClear(QWidget *page)
{
    page->setProperty(kWholePage, true);
}

QWidget *BodyTopInset::findTarget(QWidget *page) const
{
    if (page->property(kWholePage).toBool())
        return page;
    // Breadth first: the outermost scroll area that starts within the bar's height.
    QQueue<QWidget *> queue;
    queue.enqueue(page);
    while (!queue.isEmpty()) {
        QWidget *w = queue.dequeue();
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            const bool vertical = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            if (vertical && area->widget() && area->isVisibleTo(page)
                && area->mapTo(page, QPoint(0, 0)).y() < m_inset
                && area->width() * 2 >= page->width())
                return area->widget();
            continue; // scroll areas inside it scroll with it
        }
        for (QObject *child : w->children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
                queue.enqueue(widget);
    }
    return page;
}

void BodyTopInset::apply()
{
    m_pending = false;
    QWidget *page = currentPage();
    if (page != m_page) {
        m_searchNeeded = true;
        if (m_page)
            m_page->removeEventFilter(this);
        m_page = page;
        if (page)
            page->installEventFilter(this);
    }
    if (!page || m_inset <= 0) {
        setTarget(nullptr, 0);
        return;
    }
    // The search walks the page only when its children or the page itself changed.
    QWidget *target = m_target && !m_searchNeeded ? m_target.data() : findTarget(page);
    m_searchNeeded = false;
    dropPreset(page, target);
    setTarget(target, insetFor(target, page));
}

int BodyTopInset::insetFor(const QWidget *target, const QWidget *page) const
{
    // A scroll area a little below the page's top needs only the rest of the inset.
    int inset = m_inset;
    if (target != page) {
        const QWidget *area
            = target->parentWidget() ? target->parentWidget()->parentWidget() : nullptr;
        if (area)
            inset = std::max(0, m_inset - area->mapTo(page, QPoint(0, 0)).y());
    }
    return inset;
}

void BodyTopInset::prepareSpare(QWidget *page)
{
    if (!page || m_inset <= 0)
        return;
    QWidget *target = findTarget(page);
    const int inset = insetFor(target, page);
    QMargins m = target->contentsMargins();
    m.setTop(m.top() + inset);
    target->setContentsMargins(m);
    target->setProperty(kPresetInset, inset);
    m_presets.removeIf([](const Preset &p) { return !p.page; });
    m_presets.append(Preset{page, target});
}

void BodyTopInset::dropPreset(QWidget *page, const QWidget *target)
{
    // A page shown for the first time after it was prepared as a spare: its inset stays on the
    // widget that takes it now (setTarget reads it there), else it leaves the widget given it.
    const auto preset = std::find_if(m_presets.cbegin(), m_presets.cend(),
                                     [page](const Preset &p) { return p.page == page; });
    if (preset == m_presets.cend())
        return;
    QWidget *given = preset->target;
    m_presets.erase(preset);
    if (!given || given == target)
        return;
    QMargins m = given->contentsMargins();
    m.setTop(m.top() - given->property(kPresetInset).toInt());
    given->setContentsMargins(m);
    given->setProperty(kPresetInset, QVariant());
}

void BodyTopInset::setTarget(QWidget *target, int inset)
{
    if (target == m_target && inset == m_targetInset)
        return;
    if (m_target) {
        QMargins m = m_target->contentsMargins();
        m.setTop(m_targetBaseTop);
        m_target->setContentsMargins(m);
    }
    m_target = target;
    m_targetInset = target ? inset : 0;
    if (!target)
        return;
    QMargins m = target->contentsMargins();
    // The part of the margin that a spare's preparation gave is the inset's, not the widget's.
    m_targetBaseTop = m.top() - target->property(kPresetInset).toInt();
    target->setProperty(kPresetInset, QVariant());
    m.setTop(m_targetBaseTop + inset);
    target->setContentsMargins(m);
}

bool BodyTopInset::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_body && watched != m_page)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::Show:
        m_searchNeeded = true;
        schedule();
        break;
    case QEvent::LayoutRequest:
    case QEvent::Resize:
        schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BodyTopInset::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            apply();
    });
}
