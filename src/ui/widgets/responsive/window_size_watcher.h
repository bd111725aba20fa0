#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// Reports the size of the window that shows a widget: when the widget joins a window and
// whenever that window is resized. Responsive widgets decide their layout from it.
class WindowSizeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit WindowSizeWatcher(QWidget *widget);

    // The current window's size (the widget's own while it has no window of its own yet).
    QSize windowSize() const;

signals:
    void windowResized(QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();

    QWidget *m_widget;
    QPointer<QWidget> m_window;
    QSize m_lastReported;
};
