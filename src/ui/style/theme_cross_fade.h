#pragma once

#include "ui/style/snapshot_fade.h"

// The theme change animation: a snapshot fade over a window, from the window's old look to the
// new one. One fade per window at a time: installs during a running fade only change what it
// uncovers.
class ThemeCrossFade : public SnapshotFade
{
    Q_OBJECT

public:
    // Starts a fade over `window` from its current look, unless one is already running there.
    static void begin(QWidget *window, int durationMs);
    // The fade running over `window`, or null.
    static ThemeCrossFade *runningOn(const QWidget *window);

    // The window's look as last painted (from its backing store when it is a raster image,
    // otherwise rendered again).
    static QImage snapshotOf(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void finished(QImage snapshot) override;

private:
    ThemeCrossFade(QWidget *window, QImage snapshot, int durationMs);
};
