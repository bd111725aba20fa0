#pragma once

#include "ui/style/value_animator.h"

#include <QImage>
#include <QWidget>

// The theme change animation: a layer over a window that shows a snapshot of the window's old
// look and fades it out, uncovering the new look underneath. One fade per window at a time:
// installs during a running fade only change what it uncovers.
class ThemeCrossFade : public QWidget
{
    Q_OBJECT

public:
    // Starts a fade over `window` from its current look, unless one is already running there.
    static void begin(QWidget *window, int durationMs);
    // The fade running over `window`, or null.
    static ThemeCrossFade *runningOn(const QWidget *window);

    // The snapshot's opacity: 1 at the start, 0 at the end.
    double snapshotOpacity() const { return 1.0 - m_progress.value(); }
    const QImage &snapshot() const { return m_snapshot; }

    // The window's look as last painted (from its backing store when it is a raster image,
    // otherwise rendered again).
    static QImage snapshotOf(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThemeCrossFade(QWidget *window, QImage snapshot, int durationMs);
    void finish();

    QImage m_snapshot;
    ValueAnimator m_progress;
};
