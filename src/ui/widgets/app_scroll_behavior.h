#pragma once

#include <QObject>

class QAbstractScrollArea;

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
