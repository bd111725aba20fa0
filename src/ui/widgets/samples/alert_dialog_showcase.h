#pragma once

#include <QWidget>

class QPushButton;

// A button "Show AlertDialog" that opens "Allow location services" with "Cancel" and "Allow"
// ("CANCEL" and "ALLOW" in Material 2); both close it.
class AlertDialogShowcase : public QWidget
{
public:
    explicit AlertDialogShowcase(QWidget *parent = nullptr);

    QPushButton *showButton() const { return m_show; }
    // The result of the last dialog: the action's index, -1 when dismissed, -2 before any.
    int lastResult() const { return m_result; }

private:
    QPushButton *m_show;
    int m_result = -2;
};
