/*
 * Helpers that drive Qt widgets from tests without a real user. waitUntil polls a predicate while
 * spinning the event loop, and pump reuses it with a predicate that never holds, so it always runs
 * for the full time. click, hover and unhover build mouse, enter and leave events by hand and
 * deliver them synchronously with sendEvent, mapping the widget-local point to window and global
 * coordinates.
 */
#include "tests/ui/test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

namespace UiTest {

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents leaves deleteLater requests pending. Sending the DeferredDelete events
        // here destroys those objects, so a predicate that waits on a deletion can come true.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

void pump(int ms)
{
    waitUntil([] { return false; }, ms);
}

void click(QWidget *widget, const QPoint &pos)
{
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The release event reports NoButton as the held buttons, since no button is down once it is
    // released.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void hover(QWidget *widget, const QPoint &pos)
{
    QEnterEvent enter(QPointF(pos), QPointF(widget->mapTo(widget->window(), pos)),
                      QPointF(widget->mapToGlobal(pos)));
    QCoreApplication::sendEvent(widget, &enter);
}

void unhover(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

} // namespace UiTest
