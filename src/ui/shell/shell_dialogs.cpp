#include "ui/shell/shell_dialogs.h"

#include "ui/widgets/material/alert_dialog.h"

namespace ShellDialogs {

namespace {
ResetDialog &resetDialog()
{
    static ResetDialog dialog;
    return dialog;
}

QuickSettingsOpener &quickSettingsOpener()
{
    static QuickSettingsOpener opener;
    return opener;
}
} // namespace

void setResetDialog(ResetDialog dialog)
{
    resetDialog() = std::move(dialog);
}

void showResetDialog(QWidget *anchor, std::function<void(bool)> done)
{
    if (resetDialog()) {
        resetDialog()(anchor, std::move(done));
        return;
    }
    AlertDialog::open(anchor, QStringLiteral("Reset Theme Settings"),
                      QStringLiteral("Reset all theme settings back to their default values?\n"
                                     "Persisted theme settings will also be updated to default "
                                     "values."),
                      {QStringLiteral("Cancel"), QStringLiteral("Reset")},
                      [done = std::move(done)](int result) {
                          if (done)
                              done(result == 1);
                      });
}

void setQuickSettingsOpener(QuickSettingsOpener opener)
{
    quickSettingsOpener() = std::move(opener);
}

bool hasQuickSettingsOpener()
{
    return bool(quickSettingsOpener());
}

void openQuickSettings(QWidget *anchor)
{
    if (quickSettingsOpener())
        quickSettingsOpener()(anchor);
}

} // namespace ShellDialogs
