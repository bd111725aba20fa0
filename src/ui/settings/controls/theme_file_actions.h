#pragma once

#include <QString>

class ThemeController;
class QWidget;

// Exporting and importing theme files from the user interface: the file dialogs, the import
// that applies a file as one change, and the translated messages about the outcome.
namespace ThemeFileActions {

enum class Layout { own, schemeBuilder };

// Writes the controller's theme to `path`; an empty text on success, else the message.
QString exportTo(const ThemeController &controller, const QString &path, Layout layout);
// Reads `path`, applies every good entry as one change and returns the message for the user:
// the reason when the file was refused, the skipped entries when there were any, else an
// empty text.
QString importFrom(ThemeController &controller, const QString &path, bool *applied = nullptr);

// The dialogs: ask for a file, run the action and show its message over `anchor`'s window.
void exportWithDialog(QWidget *anchor, ThemeController &controller, Layout layout);
void importWithDialog(QWidget *anchor, ThemeController &controller);

} // namespace ThemeFileActions
