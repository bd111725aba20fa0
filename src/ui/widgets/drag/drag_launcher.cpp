/*
 * Sends every drag through one process-wide runner that can be swapped at any time. While none is
 * installed, the drag runs its own loop.
 */
#include "ui/widgets/drag/drag_launcher.h"

#include <QDrag>

namespace DragLauncher {

namespace {
Runner &installed()
{
    static Runner runner;
    return runner;
}
} // namespace

Qt::DropAction exec(QDrag *drag, Qt::DropActions supported)
{
    if (installed())
        return installed()(drag, supported);
    return drag->exec(supported);
}

Runner setRunner(Runner runner)
{
    // The old runner is moved out before the new one is stored, so the caller can reinstall it
    // later.
    Runner previous = std::move(installed());
    installed() = std::move(runner);
    return previous;
}

} // namespace DragLauncher
