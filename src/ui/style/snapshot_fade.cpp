/*
 * Covers a host widget with a still image and fades it out. Each animator frame repaints the layer
 * at one minus progress, and the animator's end or finishNow() runs finish().
 */
#include "ui/style/snapshot_fade.h"

#include <QPainter>

SnapshotFade::SnapshotFade(QWidget *host, QImage snapshot, int durationMs,
                           QEasingCurve::Type easing)
    : QWidget(host)
    , m_snapshot(std::move(snapshot))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(host->rect());
    m_progress.setOnFrame([this] { update(); });
    m_progress.setOnFinished([this] { finish(); });
    show();
    raise();
    m_progress.run(0.0, 1.0, durationMs, easing);
}

void SnapshotFade::finishNow()
{
    m_progress.stop();
    finish();
}

void SnapshotFade::finish()
{
    // finishNow() and the animator's finish callback can both reach here, so the flag keeps
    // hiding, deletion and handing back the snapshot to one call.
    if (m_done)
        return;
    m_done = true;
    hide();
    deleteLater();
    finished(std::move(m_snapshot));
}

void SnapshotFade::finished(QImage) { }

void SnapshotFade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(snapshotOpacity());
    painter.drawImage(QPointF(0, 0), m_snapshot);
}
