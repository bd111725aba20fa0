#pragma once

#include <Qt>
#include <functional>

class QDrag;

// Runs the drags the widgets start. By default a drag runs the platform's drag loop
// (QDrag::exec); headless tests replace the runner to inspect the drag and deliver its drop.
namespace DragLauncher {

using Runner = std::function<Qt::DropAction(QDrag *drag, Qt::DropActions supported)>;

Qt::DropAction exec(QDrag *drag, Qt::DropActions supported);
// Installs `runner` (an empty one restores the platform's loop); returns the one it replaces.
Runner setRunner(Runner runner);

} // namespace DragLauncher
