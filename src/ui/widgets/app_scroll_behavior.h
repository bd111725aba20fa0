#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScrollArea;

// Lets the mouse drag-scroll lists, tables and pages as touch does. Installed once on the
// application, it equips every scroll area when it is first shown; text editors and views that
// drag their items keep their own mouse handling.
class AppScrollBehavior : public QObject
{
    Q_OBJECT

public:
    static void install();
    static void enable(QAbstractScrollArea *area);
    static bool isEnabled(const QAbstractScrollArea *area);
    // A page's scroll area whose content holds controls takes no keyboard focus of its own: Tab
    // goes straight to the controls (the area scrolls to the focused one) and assistive
    // technology meets no unnamed stop.
    static void handKeyboardToContent(QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
