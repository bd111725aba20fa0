#include "theme_cross_fade.h"

#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <QWindow>

namespace {
const char *const kObjectName = "ThemeCrossFade";
}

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
            const QRect area(QPoint(0, 0), (QSizeF(window->size()) * dpr).toSize());
            if (image.rect().contains(area)) {
                QImage copy = image.copy(area);
                copy.setDevicePixelRatio(dpr);
                return copy;
            }
        }
    }
    return window->grab().toImage();
}

ThemeCrossFade::ThemeCrossFade(QWidget *window, QImage snapshot, int durationMs)
    : QWidget(window)
    , m_snapshot(std::move(snapshot))
{
    setObjectName(QLatin1String(kObjectName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
    m_progress.setOnFrame([this] { update(); });
    m_progress.setOnFinished([this] { finish(); });
    show();
    raise();
    m_progress.run(0.0, 1.0, durationMs, QEasingCurve::InOutQuad);
}

void ThemeCrossFade::finish()
{
    hide();
    deleteLater();
    setObjectName(QString()); // a new fade may start before this one is deleted
}

void ThemeCrossFade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(snapshotOpacity());
    painter.drawImage(QPointF(0, 0), m_snapshot);
}

bool ThemeCrossFade::eventFilter(QObject *watched, QEvent *event)
{
    // A resized window no longer matches the snapshot: show the new look at once.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        m_progress.stop();
        finish();
    }
    return QWidget::eventFilter(watched, event);
}
