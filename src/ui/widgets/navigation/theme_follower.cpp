/*
 * Attaches a child QObject to a widget that listens for theme changes; on each change it re-lays
 * out the widget only when its size hint moved, runs the optional refresh callback, then repaints.
 */
#include "ui/widgets/navigation/theme_follower.h"

#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QWidget>

void ThemeFollower::attach(QWidget *widget, std::function<void()> refresh)
{
    // Parented to widget, so the follower and its connection are destroyed with the widget.
    new ThemeFollower(widget, std::move(refresh));
}

ThemeFollower::ThemeFollower(QWidget *widget, std::function<void()> refresh)
    : QObject(widget)
    , m_widget(widget)
    , m_refresh(std::move(refresh))
{
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ThemeFollower::themeChanged);
}

void ThemeFollower::themeChanged()
{
    const QSize hint = m_widget->sizeHint();
    // m_hint starts as a default QSize, so the first change compares against that.
    if (hint != m_hint) {
        m_hint = hint;
        m_widget->updateGeometry();
    }
    if (m_refresh)
        m_refresh();
    m_widget->update();
}
