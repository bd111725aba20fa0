/*
 * Records accessibility events for UI tests. The constructor installs a static update handler and
 * switches the platform's accessibility on. Each event reaching the handler is copied, with the
 * role, name and description its interface has at that moment, into the live recorder's list. The
 * destructor undoes both steps. Queries filter the recorded list by event type and, optionally, by
 * object.
 */
#include "tests/ui/accessibility_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// record() is static, to fit QAccessible's handler type, so it reaches the live recorder only
// through these globals.
AccessibilityEventRecorder *g_recorder = nullptr;
std::vector<AccessibilityEventRecorder::Event> *g_events = nullptr;

QPlatformAccessibility *platformAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibilityEventRecorder::AccessibilityEventRecorder()
{
    Q_ASSERT(!g_recorder);
    g_recorder = this;
    g_events = &m_events;
    m_previous = QAccessible::installUpdateHandler(&AccessibilityEventRecorder::record);
    if (QPlatformAccessibility *platform = platformAccessibility()) {
        // isActive() is read after switching on, because some platforms keep accessibility off.
        platform->setActive(true);
        m_active = QAccessible::isActive();
    }
}

AccessibilityEventRecorder::~AccessibilityEventRecorder()
{
    if (QPlatformAccessibility *platform = platformAccessibility())
        platform->setActive(false);
    // The previous handler is restored and the globals cleared, so a late event is ignored rather
    // than stored.
    QAccessible::installUpdateHandler(m_previous);
    g_recorder = nullptr;
    g_events = nullptr;
}

std::vector<AccessibilityEventRecorder::Event>
AccessibilityEventRecorder::eventsFor(const QObject *object, QAccessible::Event type) const
{
    std::vector<Event> found;
    for (const Event &e : m_events)
        if (e.type == type && e.object == object)
            found.push_back(e);
    return found;
}

std::vector<AccessibilityEventRecorder::Event>
AccessibilityEventRecorder::eventsOf(QAccessible::Event type) const
{
    std::vector<Event> found;
    for (const Event &e : m_events)
        if (e.type == type)
            found.push_back(e);
    return found;
}

void AccessibilityEventRecorder::record(QAccessibleEvent *event)
{
    if (!g_events)
        return;
    // An event with no accessible interface keeps NoRole and an empty name and description.
    Event e {event->type(), event->object(), QAccessible::NoRole, {}, {}};
    if (QAccessibleInterface *iface = event->accessibleInterface()) {
        e.role = iface->role();
        e.name = iface->text(QAccessible::Name);
        e.description = iface->text(QAccessible::Description);
    }
    g_events->push_back(e);
}
