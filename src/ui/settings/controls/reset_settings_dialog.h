#pragma once

#include <functional>

class AlertDialog;
class QWidget;

// "Reset Theme Settings": asks before every theme setting goes back to its default. Completes
// with true for "Reset" and false for "Cancel" or a dismissal.
class ResetSettingsDialog
{
public:
    static AlertDialog *open(QWidget *anchor, std::function<void(bool reset)> done);
};
