/*
 * Tracks the interaction feedback of a widget. An event filter on the widget turns hover, keyboard
 * focus, left mouse presses and Space presses into fading levels and ink splash animations, and
 * every animation frame asks the widget to repaint. A static registry maps each widget to its
 * controller so painters can find it through of() or levelsFor(); without a controller,
 * levelsFor() falls back to the style option's flags. Splashes are created by press(), switched to
 * their exit animation by release(), and removed by prune() once faded. reset() drops everything
 * at once.
 */
#include "ui/style/ink_controller.h"

#include "ui/style/focus_ring.h"
#include "ui/style/theme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

using quillary::SplashKind;

namespace {
// A function-local static, so the map is built on first use. The constructor adds entries and the
// destructor removes them.
QHash<const QWidget *, InkController *> &registry()
{
    static QHash<const QWidget *, InkController *> map;
    return map;
}

// Returns the distance from `from` to the farthest corner, so a circle of that radius centred
// there covers the whole rect. Example: the centre of a 100×40 rect gives hypot(50, 20) ≈ 53.9.
qreal coverRadius(const QRectF &rect, const QPointF &from)
{
    qreal r = 0;
    for (const QPointF corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        r = std::max(r, std::hypot(corner.x() - from.x(), corner.y() - from.y()));
    return r;
}
} // namespace

struct InkController::Splash
{
    SplashKind kind;
    QPointF origin;
    QPointF target;
    qreal finalRadius;
    ValueAnimator radius; // 0..1 of the way to finalRadius
    ValueAnimator alpha; // 0..1
    // Set once by release(). A splash can be pruned only after this is true and its alpha has
    // reached zero.
    bool released = false;
};

InkController *InkController::attach(QWidget *widget)
{
    // Reuses an existing controller so a widget never gets a second event filter or registry
    // entry.
    if (InkController *existing = of(widget))
        return existing;
    return new InkController(widget);
}

InkController *InkController::of(const QWidget *widget)
{
    return widget ? registry().value(widget) : nullptr;
}

StateLayerLevels InkController::levelsFor(const QWidget *widget, const QStyleOption *option)
{
    // An attached controller's animated levels take precedence over the option's instantaneous
    // state flags.
    if (const InkController *ink = of(widget))
        return ink->levels();
    StateLayerLevels l;
    // A missing option or a disabled state yields all-zero levels.
    if (!option || !(option->state & QStyle::State_Enabled))
        return l;
    l.hovered = (option->state & QStyle::State_MouseOver) ? 1 : 0;
    l.pressed = (option->state & QStyle::State_Sunken) ? 1 : 0;
    l.focused = FocusRing::isVisible(option, widget) ? 1 : 0;
    return l;
}

InkController::InkController(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    // The QObject parent is the widget, so the controller is deleted with it, and its destructor
    // then removes the registry entry.
    registry().insert(widget, this);
    const auto update = [this] {
        repaint();
    };
    m_hover.setOnFrame(update);
    m_focus.setOnFrame(update);
    m_pressed.setOnFrame(update);
    // Without WA_Hover the widget gets no HoverEnter or HoverLeave events for the filter to see.
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);
}

InkController::~InkController()
{
    registry().remove(m_widget);
}

void InkController::repaint()
{
    m_widget->update();
}

StateLayerLevels InkController::levels() const
{
    StateLayerLevels l;
    l.hovered = m_hover.value();
    l.focused = m_focus.value();
    l.pressed = m_pressed.value();
    return l;
}

void InkController::press(const QPointF &pos)
{
    const SplashKind kind = Theme::current().splashKind;
    // Without a splash the pressed layer shows the press; with one, the splash does.
    if (kind == SplashKind::none)
        m_pressed.animateTo(1.0, 0);
    if (kind == SplashKind::none)
        return;
    const QRectF bounds = m_widget->rect();
    auto splash = std::make_unique<Splash>();
    // The sparkle kind is animated and painted exactly like a ripple.
    splash->kind = kind == SplashKind::sparkle ? SplashKind::ripple : kind;
    splash->origin = pos;
    // A ripple drifts from the press point to the centre, and its final radius is measured from
    // the centre. Other kinds stay where pressed and must reach the farthest corner from there.
    splash->target = splash->kind == SplashKind::ripple ? bounds.center() : pos;
    splash->finalRadius = coverRadius(bounds, splash->target);
    Splash *s = splash.get();
    const auto update = [this] {
        repaint();
    };
    s->radius.setOnFrame(update);
    s->alpha.setOnFrame(update);
    // A ripple's alpha fades in over 75 ms while its radius eases out over a second. An instant
    // splash is fully opaque at once and reaches full size in 30 ms.
    switch (s->kind) {
    case SplashKind::ripple:
        s->radius.run(0.0, 1.0, 1000, QEasingCurve::OutQuad);
        s->alpha.run(0.0, 1.0, 75, QEasingCurve::Linear);
        break;
    case SplashKind::instant:
        s->radius.run(0.0, 1.0, 30, QEasingCurve::Linear);
        s->alpha.setValue(1.0);
        break;
    default: // splash: grows from nothing over a second while held
        s->radius.run(0.0, 1.0, 1000, QEasingCurve::Linear);
        s->alpha.setValue(1.0);
        break;
    }
    m_splashes.push_back(std::move(splash));
}

void InkController::release()
{
    m_pressed.animateTo(0.0, kPressedFadeMs);
    // Splashes that were already released are skipped, so a repeated release leaves running exit
    // animations alone.
    for (const auto &s : m_splashes) {
        if (s->released)
            continue;
        s->released = true;
        switch (s->kind) {
        case SplashKind::ripple:
            // animateTo continues from the current radius, finishing the growth quickly while
            // alpha fades from whatever level the fade-in reached.
            s->radius.animateTo(1.0, 225, QEasingCurve::OutCubic);
            s->alpha.run(s->alpha.value(), 0.0, 375, QEasingCurve::InQuad);
            break;
        case SplashKind::instant:
            s->alpha.run(1.0, 0.0, 150, QEasingCurve::Linear);
            break;
        default:
            // then at a pixel per millisecond once released
            s->radius.animateTo(1.0, int((1.0 - s->radius.value()) * s->finalRadius),
                                QEasingCurve::Linear);
            // Example: a splash at 0.5 of a finalRadius of 80 finishes growing in (1 − 0.5) × 80 =
            // 40 ms, while its alpha fades over 200 ms.
            s->alpha.run(1.0, 0.0, 200, QEasingCurve::Linear);
            break;
        }
        // Every released splash schedules a prune when its fade ends.
        s->alpha.setOnFinished([this] { prune(); });
    }
}

void InkController::prune()
{
    // Called from an animator's callback: drop finished splashes after the frame.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The predicate keeps any splash that is unreleased or still fading. One prune can
            // therefore clear several finished splashes, and later calls find nothing to remove.
            std::erase_if(m_splashes, [](const std::unique_ptr<Splash> &s) {
                return s->released && !s->alpha.isRunning() && s->alpha.value() <= 0.0;
            });
        },
        Qt::QueuedConnection);
}

// Levels jump to zero without animation, and splashes are dropped outright instead of fading.
void InkController::reset()
{
    m_hover.setValue(0);
    m_focus.setValue(0);
    m_pressed.setValue(0);
    m_splashes.clear();
    repaint();
}

void InkController::paintSplashes(QPainter &painter, const QPainterPath &clip,
                                  const QColor &content) const
{
    if (m_splashes.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // IntersectClip keeps splashes inside both the caller's existing clip and the component's
    // shape.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    for (const auto &s : m_splashes) {
        // t runs from 0 to 1. Ripples start at 60% of finalRadius and slide their centre toward
        // the target; other kinds grow from zero at the origin. Example: a ripple at t = 0.5 with
        // finalRadius 50 draws a radius of 50 × 0.8 = 40.
        const qreal t = s->radius.value();
        qreal r = s->finalRadius * t;
        QPointF centre = s->origin;
        if (s->kind == SplashKind::ripple) {
            r = s->finalRadius * (0.6 + 0.4 * t);
            centre = s->origin + (s->target - s->origin) * t;
        }
        QColor c = content;
        // The final alpha multiplies the content colour's alpha, the pressed state-layer opacity
        // and the splash's own fade.
        c.setAlphaF(content.alphaF() * StateLayer::kPressedOpacity * s->alpha.value());
        painter.setBrush(c);
        painter.drawEllipse(centre, r, r);
    }
    painter.restore();
}

bool InkController::eventFilter(QObject *watched, QEvent *event)
{
    // Every event returns false, so the widget still receives and handles it.
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::HoverEnter:
        if (m_widget->isEnabled())
            m_hover.animateTo(1.0, kHoverFadeMs);
        break;
    case QEvent::HoverLeave:
        m_hover.animateTo(0.0, kHoverFadeMs);
        break;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus gained by keyboard, shortcut or program raises the focus level. Mouse and other
        // reasons leave it at zero.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)
            m_focus.animateTo(1.0, kHoverFadeMs);
        break;
    }
    case QEvent::FocusOut:
        m_focus.animateTo(0.0, kHoverFadeMs);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_widget->isEnabled()) {
            // A left press clears the focus level, so the focus indication fades once the pointer
            // is used.
            m_focus.animateTo(0.0, kHoverFadeMs);
            press(mouse->position());
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            release();
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat is ignored so that holding Space makes one splash. A keyboard press starts
        // from the widget's centre.
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat() && m_widget->isEnabled())
            press(QRectF(m_widget->rect()).center());
        break;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            release();
        break;
    }
    case QEvent::EnabledChange:
    case QEvent::Hide:
        // EnabledChange fires for both enabling and disabling, so the current state is checked
        // before resetting.
        if (!m_widget->isEnabled() || !m_widget->isVisible())
            reset();
        break;
    default:
        break;
    }
    return false;
}
