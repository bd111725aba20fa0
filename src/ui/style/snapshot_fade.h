#pragma once

#include "ui/style/value_animator.h"

#include <QImage>
#include <QWidget>

// A layer over a widget that shows a picture of the widget's old look and fades it out on the
// shared AnimationDriver, uncovering the new look underneath. The fade of a theme change and the
// page transition of a router outlet are both this layer. It deletes itself when the fade ends.
class SnapshotFade : public QWidget
{
    Q_OBJECT

public:
    // Covers `host` with `snapshot` and starts fading it out over `durationMs`.
    SnapshotFade(QWidget *host, QImage snapshot, int durationMs,
                 QEasingCurve::Type easing = QEasingCurve::InOutQuad);

    // The snapshot's opacity: 1 at the start, 0 at the end.
    double snapshotOpacity() const { return 1.0 - m_progress.value(); }
    const QImage &snapshot() const { return m_snapshot; }
    bool isRunning() const { return m_progress.isRunning(); }

    // Ends the fade at once: the new look shows and the layer goes away.
    void finishNow();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Called once when the fade ends; hands the snapshot back (for reuse of its memory).
    virtual void finished(QImage snapshot);

private:
    void finish();

    QImage m_snapshot;
    ValueAnimator m_progress;
    bool m_done = false;
};
