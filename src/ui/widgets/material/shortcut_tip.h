#pragma once

#include <QKeySequence>
#include <QString>

// The tooltip of a control that has a keyboard shortcut: its text followed by the keys in the
// platform's own spelling, "Undo (Ctrl+Z)"; the text alone when there are no keys.
namespace ShortcutTip {
QString text(const QString &tip, const QKeySequence &keys);
}
