#pragma once

#include <QAccessible>
#include <functional>

class QAccessibleEvent;

// Sends the board's notices to assistive technology (QAccessible::updateAccessibility). The
// platform passes them on only while a screen reader listens; headless tests, which have none,
// add a watcher to see each notice as it is sent.
namespace AccessibleNotice {

using Watcher = std::function<void(QAccessibleEvent *event)>;

void send(QAccessibleEvent *event);
// Installs `watcher` (an empty one removes it); returns the one it replaces.
Watcher setWatcher(Watcher watcher);

} // namespace AccessibleNotice
