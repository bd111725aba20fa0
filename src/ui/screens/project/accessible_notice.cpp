/*
 * Keeps one process-wide watcher in a function-local static. send shows each event to that
 * watcher, if one is set, before handing it to QAccessible.
 */
#include "ui/screens/project/accessible_notice.h"

namespace {
AccessibleNotice::Watcher &watcher()
{
    static AccessibleNotice::Watcher current;
    return current;
}
} // namespace

void AccessibleNotice::send(QAccessibleEvent *event)
{
    if (watcher())
        watcher()(event);
    QAccessible::updateAccessibility(event);
}

AccessibleNotice::Watcher AccessibleNotice::setWatcher(Watcher next)
{
    // Returning the replaced watcher lets a caller restore it afterwards.
    return std::exchange(watcher(), std::move(next));
}
