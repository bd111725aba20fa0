#pragma once

#include <QString>

class QWidget;

// What quillary-snap does on a page before the shot, found by visible text.
namespace SnapActions {
// Activates the first visible, enabled button, tab or chip under `root` whose text or accessible
// name is `label`. False when there is none.
bool press(QWidget *root, const QString &label);
// Scrolls the scroll area holding the first visible widget that shows `label` (text or accessible
// name) so that the widget is in view. False when there is none.
bool scrollTo(QWidget *root, const QString &label);
// Types `text` into the first visible, enabled text field under `root` whose placeholder or
// accessible name is `label`. False when there is none.
bool type(QWidget *root, const QString &label, const QString &text);
// Gives the keyboard focus, as Tab does (the focus ring shows), to the first visible, enabled
// widget under `root` that takes focus and whose accessible name or text is `label`. False
// when there is none.
bool focus(QWidget *root, const QString &label);
// Sends the key sequence `keys` ("Ctrl+Right") to the focused widget. False when no widget has
// the focus or the sequence is empty.
bool key(const QString &keys);
} // namespace SnapActions
