/*
 * Starts and tracks a per-window theme fade built on SnapshotFade. begin checks that the window is
 * exposed and has no fade yet, takes a snapshot of its last painted look, and creates the fade,
 * which runningOn later finds as a direct child by object name. When a fade finishes it clears
 * that name and hands its snapshot to a static spare, so the next fade can reuse that buffer.
 * snapshotOf copies straight from a raster backing store when it can, and otherwise grabs the
 * window again.
 */
#include "ui/style/theme_cross_fade.h"

#include <QBackingStore>
#include <QEvent>
#include <QWindow>
#include <cstring>

namespace {
const char *const kObjectName = "ThemeCrossFade";

// The last fade's snapshot memory, reused by the next one: a fresh window-sized image costs
// page faults on every theme change.
QImage &spareSnapshot()
{
    static QImage spare;
    return spare;
}

QImage copyInto(const QImage &source, const QRect &area)
{
    QImage &spare = spareSnapshot();
    QImage out;
    // The spare is taken only when size and format match and no other QImage shares its data, so
    // writing into it cannot change another image; the spare is then emptied so two fades never
    // hold one buffer.
    if (spare.size() == area.size() && spare.format() == source.format() && spare.isDetached()) {
        out = std::move(spare);
        spare = QImage();
    } else {
        out = QImage(area.size(), source.format());
    }
    // Byte counts come from the bit depth: a 32-bit area 800 wide at left 0 copies 800*32/8 = 3200
    // bytes per row from offset 0. snapshotOf sends only depths of 8 and above here, so each pixel
    // spans whole bytes.
    const qsizetype rowBytes = qsizetype(area.width()) * source.depth() / 8;
    const qsizetype offset = qsizetype(area.left()) * source.depth() / 8;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(out.scanLine(y), source.constScanLine(area.top() + y) + offset,
                    std::size_t(rowBytes));
    return out;
}
} // namespace

ThemeCrossFade *ThemeCrossFade::runningOn(const QWidget *window)
{
    return window->findChild<ThemeCrossFade *>(QLatin1String(kObjectName),
                                               Qt::FindDirectChildrenOnly);
}

void ThemeCrossFade::begin(QWidget *window, int durationMs)
{
    if (!window || durationMs <= 0 || runningOn(window))
        return;
    const QWindow *handle = window->windowHandle();
    if (!handle || !handle->isExposed())
        return;
    QImage snapshot = snapshotOf(window);
    if (snapshot.isNull())
        return;
    new ThemeCrossFade(window, std::move(snapshot), durationMs);
}

QImage ThemeCrossFade::snapshotOf(QWidget *window)
{
    const qreal dpr = window->devicePixelRatioF();
    if (QBackingStore *store = window->backingStore()) {
        QPaintDevice *device = store->paintDevice();
        if (device && device->devType() == QInternal::Image) {
            const QImage &image = *static_cast<const QImage *>(device);
            // The window size in device pixels: with a ratio of 1.5, a 400x300 window gives
            // 600x450. The backing image may be larger, so only this area is copied.
            const QRect area(QPoint(0, 0), (QSizeF(window->size()) * dpr).toSize());
            if (image.rect().contains(area) && image.depth() >= 8) {
                QImage copy = copyInto(image, area);
                copy.setDevicePixelRatio(dpr);
                return copy;
            }
        }
    }
    return window->grab().toImage();
}

ThemeCrossFade::ThemeCrossFade(QWidget *window, QImage snapshot, int durationMs)
    : SnapshotFade(window, std::move(snapshot), durationMs, QEasingCurve::InOutQuad)
{
    setObjectName(QLatin1String(kObjectName));
    window->installEventFilter(this);
}

void ThemeCrossFade::finished(QImage snapshot)
{
    spareSnapshot() = std::move(snapshot);
    // runningOn looks fades up by this name, so once it is cleared begin can start a new fade on
    // the window while this one still waits to be deleted.
    setObjectName(QString()); // a new fade may start before this one is deleted
}

bool ThemeCrossFade::eventFilter(QObject *watched, QEvent *event)
{
    // A resized window no longer matches the snapshot: show the new look at once.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        finishNow();
    return SnapshotFade::eventFilter(watched, event);
}
