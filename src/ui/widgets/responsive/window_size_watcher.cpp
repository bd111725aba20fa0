/*
 * Filters events of the widget and of its current window, re-finding the window when the widget
 * changes parent or shows, and emits windowResized() only when the size differs from the last one
 * reported.
 */
#include "ui/widgets/responsive/window_size_watcher.h"

#include <QEvent>
#include <QWidget>

WindowSizeWatcher::WindowSizeWatcher(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->installEventFilter(this);
    attach();
}

QSize WindowSizeWatcher::windowSize() const
{
    return m_widget->window()->size();
}

void WindowSizeWatcher::attach()
{
    QWidget *window = m_widget->window();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // A widget that is its own window is already filtered.
    if (window != m_widget)
        window->installEventFilter(this);
}

bool WindowSizeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_widget && (type == QEvent::ParentChange || type == QEvent::Show))
        attach();
    const bool windowEvent = watched == m_window
        && (type == QEvent::Resize || type == QEvent::Show
            || (watched == m_widget && type == QEvent::ParentChange));
    if (windowEvent || (watched == m_widget && type == QEvent::ParentChange)) {
        const QSize size = windowSize();
        // Repeats of the same size are dropped.
        if (size != m_lastReported) {
            m_lastReported = size;
            emit windowResized(size);
        }
    }
    // Events are never consumed.
    return QObject::eventFilter(watched, event);
}
