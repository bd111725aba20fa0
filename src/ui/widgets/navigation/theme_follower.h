#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Keeps a widget in step with theme installs: it asks for a new layout only when its size hint
// changed, runs the widget's own refresh, and repaints it.
class ThemeFollower : public QObject
{
public:
    static void attach(QWidget *widget, std::function<void()> refresh = {});

private:
    ThemeFollower(QWidget *widget, std::function<void()> refresh);
    void themeChanged();

    QWidget *m_widget;
    std::function<void()> m_refresh;
    QSize m_hint;
};
