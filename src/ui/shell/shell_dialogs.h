#pragma once

#include <functional>

class QWidget;

// The dialogs and sheets the dashboard frame opens but does not own. The application installs
// the real ones; until then the reset dialog is a plain confirmation with the same texts and
// answers, and opening the quick settings does nothing.
namespace ShellDialogs {

using ResetDialog = std::function<void(QWidget *anchor, std::function<void(bool)> done)>;
using QuickSettingsOpener = std::function<void(QWidget *anchor)>;

// Asks whether to reset every theme setting; `done` gets true only for "Reset" (cancel, a tap
// outside and Esc give false).
void showResetDialog(QWidget *anchor, std::function<void(bool)> done);
void setResetDialog(ResetDialog dialog);

// Opens the quick settings sheet over the window of `anchor`.
void openQuickSettings(QWidget *anchor);
void setQuickSettingsOpener(QuickSettingsOpener opener);
bool hasQuickSettingsOpener();

} // namespace ShellDialogs
