#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Tooltip timing from the theme: tooltips appear after the theme's wait (or a widget's own
// longer wait) and stay for the theme's show duration plus time to read them.
class ToolTipTiming : public QObject
{
public:
    static void install();
    static void uninstall();

    // A wait of the widget's own, in milliseconds.
    static void setWaitDuration(QWidget *widget, int ms);
    // How long a tooltip with `text` stays up.
    static int displayTime(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
