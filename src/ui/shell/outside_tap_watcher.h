#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class QWidget;

// Watches presses in the window of a floating panel while it is shown and reports those that
// land outside the panel. A press on the panel's anchor is swallowed (with its release), so the
// anchor's own toggle does not reopen what the press just closed.
class OutsideTapWatcher : public QObject
{
public:
    OutsideTapWatcher(QWidget *panel, std::function<void()> onOutsideTap,
                      QObject *parent = nullptr);

    // Presses inside `widget` neither count as outside nor are swallowed (e.g. a search field
    // whose suggestions the panel shows).
    void setPassThrough(QWidget *widget) { m_passThrough = widget; }
    // Presses inside `widget` close the panel and are swallowed.
    void setAnchor(QWidget *widget) { m_anchor = widget; }

    void start();
    void stop();
    bool isWatching() const { return m_watching; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool inside(QWidget *container, const QPointF &globalPos);

    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_passThrough;
    std::function<void()> m_onOutsideTap;
    bool m_watching = false;
    bool m_swallowRelease = false;
};
