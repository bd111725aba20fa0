/*
 * Asks for confirmation before theme settings are reset, using an AlertDialog with Cancel and
 * Reset buttons.
 */
#include "ui/settings/controls/reset_settings_dialog.h"

#include "ui/widgets/material/alert_dialog.h"

AlertDialog *ResetSettingsDialog::open(QWidget *anchor, std::function<void(bool)> done)
{
    return AlertDialog::open(
        anchor, QStringLiteral("Reset Theme Settings"),
        QStringLiteral("Reset all theme settings back to their default values?\nPersisted theme "
                       "settings will also be updated to default values."),
        {QStringLiteral("Cancel"), QStringLiteral("Reset")}, [done = std::move(done)](int result) {
            // Result 1 is Reset and gives true; any other result gives false. A null callback is
            // ignored.
            if (done)
                done(result == 1);
        });
}
