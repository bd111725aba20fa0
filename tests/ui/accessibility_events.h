#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <vector>

// Turns the platform's accessibility on while it lives (as a running screen reader does) and
// records the accessibility events the application sends, with the role, name and description
// their object had at that moment. One recorder at a time.
class AccessibilityEventRecorder
{
public:
    struct Event
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        QAccessible::Role role;
        QString name;
        QString description;
    };

    AccessibilityEventRecorder();
    ~AccessibilityEventRecorder();
    AccessibilityEventRecorder(const AccessibilityEventRecorder &) = delete;
    AccessibilityEventRecorder &operator=(const AccessibilityEventRecorder &) = delete;

    // Whether the platform lets accessibility be switched on (false: nothing is recorded).
    bool isActive() const { return m_active; }
    const std::vector<Event> &events() const { return m_events; }
    void clear() { m_events.clear(); }
    // The events of `type`, for any object.
    std::vector<Event> eventsOf(QAccessible::Event type) const;
    // The events of `type` sent for `object`.
    std::vector<Event> eventsFor(const QObject *object, QAccessible::Event type) const;

private:
    static void record(QAccessibleEvent *event);

    std::vector<Event> m_events;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_active = false;
};
