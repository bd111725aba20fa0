#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the page shown in a body that lies under the top bar clear of the bar at rest while
// letting it scroll on underneath: the page's main vertical scroll area (one at the page's top,
// at least half its width) starts its content `inset` lower; a page without one starts its own
// layout below the bar instead. The current page of a RouterOutlet body is followed as pages
// change and as pages rebuild their inside; the outlet's spare pages take the inset when they
// are built, so that one showing is laid out once.
class BodyTopInset : public QObject
{
    Q_OBJECT

public:
    explicit BodyTopInset(QObject *parent = nullptr);

    // Marks `page` as one whose panes and bars all start below the bar: the page's own layout
    // takes the inset, whatever scroll areas it holds.
    static void keepWholePageClear(QWidget *page);

    void setBody(QWidget *body);
    void setInset(int inset);
    int inset() const { return m_inset; }
    // The widget whose top contents margin carries the inset now (the scroll area's content or
    // the page), if any.
    QWidget *target() const { return m_target; }
    // Applies the inset to the current page now (otherwise it follows on the next event-loop
    // turn after a change).
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *currentPage() const;
    QWidget *findTarget(QWidget *page) const;
    int insetFor(const QWidget *target, const QWidget *page) const;
    void prepareSpare(QWidget *page);
    void dropPreset(QWidget *page, const QWidget *target);
    void setTarget(QWidget *target, int inset);
    void watch(QWidget *page);
    void schedule();

    // Spare pages given the inset when built, and the widget that took it.
    struct Preset
    {
        QPointer<QWidget> page;
        QPointer<QWidget> target;
    };
    QList<Preset> m_presets;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_target;
    int m_targetBaseTop = 0; // the target's own top margin before the inset
    int m_targetInset = 0;
    int m_inset = 0;
    bool m_pending = false;
    bool m_searchNeeded = true; // the page's children changed since the last search
};
