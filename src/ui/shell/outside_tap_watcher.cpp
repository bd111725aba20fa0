/*
 * Reports mouse presses that land outside a floating panel, by filtering every event of the
 * application while watching. Only presses in the panel's window count, and presses inside the
 * panel or the pass-through widget are let through. A press on the anchor stops watching, calls
 * the callback and is eaten; the filter then stays installed just long enough to eat the matching
 * release too.
 */
#include "ui/shell/outside_tap_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

OutsideTapWatcher::OutsideTapWatcher(QWidget *panel, std::function<void()> onOutsideTap,
                                     QObject *parent)
    : QObject(parent)
    , m_panel(panel)
    , m_onOutsideTap(std::move(onOutsideTap))
{ }

void OutsideTapWatcher::start()
{
    // Repeated start or stop calls leave the filter as it is.
    if (m_watching)
        return;
    m_watching = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void OutsideTapWatcher::stop()
{
    if (!m_watching)
        return;
    m_watching = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool OutsideTapWatcher::inside(QWidget *container, const QPointF &globalPos)
{
    // By position: a press that a child does not take travels on to its parents.
    return container && container->isVisible()
        && container->rect().contains(container->mapFromGlobal(globalPos).toPoint());
}

bool OutsideTapWatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The release after an eaten anchor press: eat it too, so the anchor sees no full click. Drop
    // the filter unless start() was called again in between.
    if (type == QEvent::MouseButtonRelease && m_swallowRelease && watched->isWidgetType()) {
        m_swallowRelease = false;
        if (!m_watching)
            QCoreApplication::instance()->removeEventFilter(this);
        return true;
    }
    if (!m_watching || type != QEvent::MouseButtonPress || !watched->isWidgetType() || !m_panel)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QPointF globalPos = static_cast<QMouseEvent *>(event)->globalPosition();
    // Only presses in the panel's own window; menus opened from the panel are windows of their
    // own and leave it alone.
    if (widget->window() != m_panel->window() || inside(m_panel, globalPos)
        || inside(m_passThrough, globalPos))
        return false;
    const bool onAnchor = inside(m_anchor, globalPos);
    // Watching stops before the callback runs; a callback that calls start() again keeps the
    // filter.
    stop();
    if (m_onOutsideTap)
        m_onOutsideTap();
    if (onAnchor) {
        m_swallowRelease = true;
        // stop() removed the filter; it comes back only to catch the release.
        QCoreApplication::instance()->installEventFilter(this);
        return true;
    }
    return false;
}
