/*
 * Keeps one toast layer per host widget and runs every toast through it. showToast prepends a
 * card, relayout gives each card a target slot, and a 16 ms timer (tick) advances each card's
 * motion, moves cards that are animating, deletes cards whose motion reached gone and re-flows the
 * rest. The input mask is rebuilt from the card geometries whenever cards move, so clicks outside
 * them reach the window. A blurred snapshot of the window under the column is rebuilt when marked
 * stale, or every 500 ms while any card asks for blur, and is handed to those cards. The timer
 * stops and the layer hides once no card is left.
 */
#include "ui/widgets/toast/toast_overlay.h"

#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/toast/toast_blur.h"

#include <QEvent>
#include <QPainter>

namespace {

// Shared by every overlay in the process; showToast uses it in place of a non-positive per-toast
// time.
int g_displayTime = ToastOverlay::kDefaultDisplayTime;

// Timer interval, about 60 frames a second; motions still advance by the measured elapsed time,
// not by this value.
constexpr int frameMs = 16;
// The blurred backdrop is rendered at a third of the window's size (it is blurred anyway) and
// refreshed twice a second while a blurred toast is up, so content changing behind it shows.
constexpr qreal backdropScale = 1.0 / 3.0;
constexpr int backdropBlur = 8; // pixels of the reduced picture, about 24 on screen
constexpr int backdropRefreshMs = 500;
// Extra room around the column, so the blur near the column's edges also draws on the surrounding
// window.
constexpr int backdropPad = 24;

} // namespace

// Reuses an existing overlay so a host never gets two layers; a new one is parented to the host.
ToastOverlay *ToastOverlay::of(QWidget *host)
{
    Q_ASSERT(host);
    if (ToastOverlay *overlay = find(host))
        return overlay;
    return new ToastOverlay(host);
}

// Only direct children are searched, which matches how the constructor parents the overlay; a null
// host gives null.
ToastOverlay *ToastOverlay::find(const QWidget *host)
{
    return host ? host->findChild<ToastOverlay *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

int ToastOverlay::displayTime()
{
    return g_displayTime;
}

// Zero or negative values restore the 4000 ms default instead of being stored.
void ToastOverlay::setDisplayTime(int milliseconds)
{
    g_displayTime = milliseconds > 0 ? milliseconds : kDefaultDisplayTime;
}

// The overlay starts hidden and covers the host's rect, and the event filter on the host keeps
// that rect in step with resizes. The timer is started only by ensureRunning; the clock supplies
// the elapsed times that tick uses.
ToastOverlay::ToastOverlay(QWidget *host)
    : QWidget(host)
    , m_host(host)
{
    setObjectName(QStringLiteral("toastOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(host->rect());
    hide();
    host->installEventFilter(this);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(frameMs);
    connect(&m_timer, &QTimer::timeout, this, &ToastOverlay::tick);
    m_clock.start();
}

// Example: displayMs 0 with the global at 4000 gives a 4-second toast. The card is prepended, so
// index 0 is the newest, and relayout puts it at the top and pushes older cards down.
ToastCard *ToastOverlay::showToast(ToastOptions options)
{
    if (options.displayMs <= 0)
        options.displayMs = g_displayTime;
    auto *card = new ToastCard(options, this);
    // A card's close request goes through dismiss, so the card leaves with its exit animation and
    // tick deletes it later.
    connect(card, &ToastCard::closeRequested, this, &ToastOverlay::dismiss);
    connect(card, &ToastCard::metricsChanged, this, [this] { relayout(true); });
    m_cards.prepend(card);
    // The width is set before relayout so that the face height, which relayout stacks by, already
    // reflects it.
    card->setFaceWidth(faceWidth());
    relayout(true);
    card->show();
    card->raise();
    show();
    raise();
    m_backdropStale = true;
    // A blurring card gets its backdrop at once instead of waiting for the next tick.
    if (options.applyBlurEffect)
        refreshBackdrop();
    updateMask();
    ensureRunning();
    AccessibleState::announceShown(card);
    return card;
}

// Cards not in the list, such as ones already removed, are ignored. Here the card only starts
// leaving; tick removes it once its motion is gone.
void ToastOverlay::dismiss(ToastCard *card)
{
    if (!m_cards.contains(card))
        return;
    card->motion().dismiss();
    ensureRunning();
}

void ToastOverlay::dismissAll()
{
    for (ToastCard *card : std::as_const(m_cards))
        card->motion().dismiss();
    ensureRunning();
}

// The order matters. Settling lets removeGone drop cards that were leaving, relayout(false) then
// snaps the remaining cards to their final slots, and only after that are the backdrop and the
// mask taken from those final geometries.
void ToastOverlay::finishAnimations()
{
    for (ToastCard *card : std::as_const(m_cards))
        card->motion().settle();
    removeGone();
    relayout(false);
    if (needsBackdrop())
        refreshBackdrop();
    for (ToastCard *card : std::as_const(m_cards))
        card->update();
    updateMask();
}

// Clamped between 160 and kMaxCardWidth. A 1000 px overlay gives 380, a 300 px one gives 268, and
// a 150 px one gives 160.
int ToastOverlay::faceWidth() const
{
    return std::max(160, std::min(kMaxCardWidth, width() - 2 * kEdgeMargin));
}

// Stacks cards from the top in list order. The target y is the face's y minus the shadow's top
// margin, so the faces line up, not the shadowed widgets. Example with face heights 60 and 80: the
// faces sit at 16 and at 16 + 60 + 10 = 86.
void ToastOverlay::relayout(bool animate)
{
    const int face = faceWidth();
    const int top = ToastCard::shadowMargins().top();
    int y = kEdgeMargin;
    for (ToastCard *card : std::as_const(m_cards)) {
        if (card->faceRect().width() != face)
            card->setFaceWidth(face);
        card->motion().setTargetY(y - top, animate);
        y += card->faceRect().height() + kSpacing;
        place(card);
    }
    m_backdropStale = true;
    ensureRunning();
}

// Example: with width 800 and a 380 face, faceX is 404, and slide 0.5 adds 20 px toward the right
// edge (toward the left in RTL). The shadow's left margin is subtracted so that the face, not the
// widget's edge, sits at faceX.
void ToastOverlay::place(ToastCard *card)
{
    const QMargins shadow = ToastCard::shadowMargins();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int faceX = rtl ? kEdgeMargin : width() - kEdgeMargin - card->faceRect().width();
    const qreal slide = (rtl ? -1 : 1) * kSlideDistance * card->motion().slide();
    card->move(qRound(faceX - shadow.left() + slide), qRound(card->motion().y()));
}

// Uses the real time since the last tick, so dropped frames do not slow motions down.
void ToastOverlay::tick()
{
    const qint64 now = m_clock.elapsed();
    const qreal dt = qreal(now - m_lastTick);
    m_lastTick = now;
    bool moved = false;
    for (ToastCard *card : std::as_const(m_cards)) {
        ToastMotion &motion = card->motion();
        const bool wasAnimating = motion.isAnimating();
        const qreal remaining = motion.remaining();
        motion.advance(dt);
        // A card that was or still is animating is moved and fully repainted, which includes the
        // frame where its animation ends. A still card whose countdown changed repaints only its
        // progress area.
        if (wasAnimating || motion.isAnimating()) {
            place(card);
            card->update();
            moved = true;
        } else if (!qFuzzyCompare(remaining, motion.remaining())) {
            card->update(card->progressRect());
        }
    }
    // When cards were removed, the remaining ones glide into the freed slots.
    const qsizetype before = m_cards.size();
    removeGone();
    if (m_cards.size() != before)
        relayout(true);
    if (moved)
        updateMask();
    // m_backdropAt starts at -1 and m_backdropStale starts true, so the first tick with a blurring
    // card always refreshes.
    if (needsBackdrop() && (m_backdropStale || now - m_backdropAt >= backdropRefreshMs))
        refreshBackdrop();
    if (m_cards.isEmpty()) {
        m_timer.stop();
        hide();
    }
}

void ToastOverlay::removeGone()
{
    // Walks backward so that removeAt does not shift entries not yet visited; deleteLater leaves
    // the destruction to the event loop.
    for (qsizetype i = m_cards.size() - 1; i >= 0; --i) {
        ToastCard *card = m_cards.at(i);
        if (card->motion().phase() != ToastMotion::Phase::gone)
            continue;
        m_cards.removeAt(i);
        card->hide();
        card->deleteLater();
    }
    if (m_cards.isEmpty())
        hide();
}

void ToastOverlay::updateMask()
{
    QRegion region;
    for (ToastCard *card : std::as_const(m_cards))
        region += card->geometry();
    // An empty mask would mean "no mask" and swallow every click on the window.
    if (region.isEmpty())
        hide();
    else
        setMask(region);
}

bool ToastOverlay::needsBackdrop() const
{
    return std::any_of(m_cards.cbegin(), m_cards.cend(),
                       [](const ToastCard *card) { return card->options().applyBlurEffect; });
}

// Renders the host's background, then each visible non-window child, at a third of the scale, then
// blurs the result. Example: a 460×300 region gives a 154×100 image. The window-colour fill covers
// any area that nothing paints.
void ToastOverlay::refreshBackdrop()
{
    // The whole column, with room for the cards' slide and the blur's reach.
    QRect column;
    for (const ToastCard *card : std::as_const(m_cards))
        column |= card->geometry();
    const QRect region = column
                             .adjusted(-kSlideDistance - backdropPad, -backdropPad,
                                       kSlideDistance + backdropPad, backdropPad)
                             .intersected(rect());
    if (region.isEmpty())
        return;

    const QSize size(std::max(1, qCeil(region.width() * backdropScale)),
                     std::max(1, qCeil(region.height() * backdropScale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(m_host->palette().color(QPalette::Window));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(backdropScale, backdropScale);
        // Everything of the window but this layer, bottom to top.
        m_host->render(&p, QPoint(), QRegion(region), QWidget::DrawWindowBackground);
        for (QObject *object : m_host->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            // The overlay itself is skipped so the toasts never appear in their own backdrop.
            if (!child || child == this || child->isHidden() || child->isWindow())
                continue;
            const QRect part = region.intersected(child->geometry());
            if (part.isEmpty())
                continue;
            // The target offset is relative to the region, and the source area is translated into
            // the child's own coordinates.
            child->render(&p, part.topLeft() - region.topLeft(),
                          QRegion(part.translated(-child->pos())),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    ToastBlur::blur(image, backdropBlur);
    m_backdrop = image;
    m_backdropRegion = region;
    m_backdropAt = m_clock.elapsed();
    m_backdropStale = false;
    for (ToastCard *card : std::as_const(m_cards)) {
        // Only cards that asked for blur receive the picture.
        if (card->options().applyBlurEffect)
            card->setBackdrop(m_backdrop, m_backdropRegion);
    }
}

void ToastOverlay::ensureRunning()
{
    if (m_cards.isEmpty() || m_timer.isActive())
        return;
    // m_lastTick is reset before starting, so the first dt is about one frame, not the whole idle
    // span since the last run.
    m_lastTick = m_clock.elapsed();
    m_timer.start();
}

bool ToastOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // Events are never consumed; the base class result is always returned.
    if (watched == m_host) {
        switch (event->type()) {
        case QEvent::Resize:
            // Follows the host's size without animation, so the cards jump to their new slots.
            setGeometry(m_host->rect());
            relayout(false);
            break;
        case QEvent::ChildAdded:
            // Widgets added to the window later must not cover the toasts.
            if (!isHidden())
                QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToastOverlay::changeEvent(QEvent *event)
{
    // A direction change moves the column to the other corner, so the cards are placed again at
    // once.
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout(false);
    QWidget::changeEvent(event);
}
