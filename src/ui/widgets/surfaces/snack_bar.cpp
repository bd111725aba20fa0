/*
 * Shows a message bar along the bottom of a window, one per window. showOn dismisses the bar
 * recorded in a window property, creates a new one and starts two animators: m_shown drives the
 * slide, and m_life runs for the bar's life and calls dismiss() when it ends. dismiss() marks the
 * bar closing and slides it out; when that slide finishes the bar closes, and since it is
 * WA_DeleteOnClose, it is deleted. place() sizes and positions the bar from the window's size and
 * m_shown's value, and runs again on each window resize through an event filter.
 */
#include "ui/widgets/surfaces/snack_bar.h"

#include "ui/style/elevation.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/surfaces/surface_metrics.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QtMath>

using namespace quillary;
using Metrics = SurfaceMetrics::SnackBar;

namespace {

// Name of the window's dynamic property that holds the bar it shows.
constexpr char kProperty[] = "_q_snackBar";

// The snack bar's action: a text button in the theme's action colour.
class SnackBarAction : public QAbstractButton
{
public:
    SnackBarAction(const QString &text, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(text);
        setFocusPolicy(Qt::StrongFocus);
        InkController::attach(this);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF fm(PaintUtil::font(TextStyleRole::labelLarge));
        // Text width plus 24 of padding, at a fixed height of 40.
        return QSize(qCeil(fm.horizontalAdvance(text())) + 24, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeData &theme = Theme::current();
        const QColor color = theme.snackBarTheme.actionTextColor;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        const QPainterPath shape = Shape::stadium(r);
        QStyleOption option;
        option.initFrom(this);
        StateLayer::paint(painter, shape, color, InkController::levelsFor(this, &option));
        if (const InkController *ink = InkController::of(this))
            ink->paintSplashes(painter, shape, color);
        // The ring sits 2 inside the button, with a radius that keeps it a stadium.
        if (FocusRing::isVisible(&option, this))
            FocusRing::paint(painter, r.adjusted(2, 2, -2, -2), r.height() / 2 - 2, r,
                             theme.colorScheme.inversePrimary());
        painter.setFont(PaintUtil::font(theme, TextStyleRole::labelLarge));
        painter.setPen(color);
        PaintUtil::drawText(painter, r, Qt::AlignCenter, text());
    }
};

} // namespace

SnackBar *SnackBar::showOn(QWidget *anchor, const QString &text, const QString &action,
                           Behavior behavior)
{
    QWidget *window = anchor->window();
    if (SnackBar *current = of(window))
        current->dismiss();
    auto *bar = new SnackBar(window, text, action, behavior);
    window->setProperty(kProperty, QVariant::fromValue<QObject *>(bar));
    bar->show();
    bar->raise();
    bar->m_shown.animateTo(1.0, kFadeMs);
    bar->m_life.run(0.0, 1.0, kDurationMs, QEasingCurve::Linear);
    AccessibleState::announceShown(bar);
    return bar;
}

SnackBar *SnackBar::of(const QWidget *window)
{
    auto *bar = qobject_cast<SnackBar *>(window->property(kProperty).value<QObject *>());
    // A bar already sliding out counts as none.
    return bar && !bar->m_closing ? bar : nullptr;
}

SnackBar::SnackBar(QWidget *window, const QString &text, const QString &action, Behavior behavior)
    : QWidget(window)
    , m_behavior(behavior)
    , m_label(new QLabel(text, this))
    , m_shown(0.0, [this] { place(); })
    , m_life(0.0)
{
    AccessibleState::setRole(this, QAccessible::AlertMessage);
    setAccessibleName(text);
    setAttribute(Qt::WA_DeleteOnClose);
    m_label->setWordWrap(true);
    auto *row = new QHBoxLayout(this);
    // Fixed bars sit on the window's bottom edge, so they keep no shadow room below.
    const int bottomRoom = behavior == Behavior::floating ? Metrics::shadowRoom : 0;
    row->setContentsMargins(Metrics::shadowRoom + 16, Metrics::shadowRoom + 6,
                            Metrics::shadowRoom + 8, bottomRoom + 6);
    row->setSpacing(8);
    row->addWidget(m_label, 1);
    if (!action.isEmpty()) {
        m_action = new SnackBarAction(action, this);
        m_action->setAccessibleName(action);
        // The action emits its signal first, then closes the bar at once rather than waiting out
        // its life.
        connect(m_action, &QAbstractButton::clicked, this, [this] {
            emit actionTriggered();
            dismiss();
        });
        row->addWidget(m_action);
    }
    m_life.setOnFinished([this] { dismiss(); });
    // This runs after either slide; only the slide out, begun by dismiss(), closes the bar.
    m_shown.setOnFinished([this] {
        if (m_closing)
            close();
    });
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &SnackBar::applyTheme);
    // Resizes of the window reposition the bar through eventFilter.
    window->installEventFilter(this);
    applyTheme();
    place();
}

QString SnackBar::text() const
{
    return m_label->text();
}

void SnackBar::applyTheme()
{
    const ThemeData &theme = Theme::current();
    m_label->setFont(PaintUtil::font(theme, TextStyleRole::bodyMedium));
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, theme.snackBarTheme.contentTextColor);
    m_label->setPalette(p);
    // AlignAbsolute stops left and right from being mirrored again, so the right-to-left case is
    // chosen here by hand.
    m_label->setAlignment(
        Qt::AlignVCenter | Qt::AlignAbsolute
        | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    update();
}

void SnackBar::place()
{
    QWidget *window = parentWidget();
    const bool floating = m_behavior == Behavior::floating;
    // Floating bars keep 16 from each window edge, with the shadow room overlapping that margin: a
    // 400 wide window gives min(400 - 16, 656) = 384, a surface of 368. Fixed bars let the shadow
    // room hang outside both sides.
    const int width = floating ? std::min(window->width() - 2 * (kMargin - Metrics::shadowRoom),
                                          kMaxWidth + 2 * Metrics::shadowRoom)
                               : window->width() + 2 * Metrics::shadowRoom;
    // At least 48 plus the shadow room, or more when the wrapped message needs it.
    const int height = std::max(48 + Metrics::shadowRoom + (floating ? Metrics::shadowRoom : 0),
                                heightForWidth(width));
    const int bottom
        = floating ? window->height() - (kMargin - Metrics::shadowRoom) : window->height();
    // Slides up from below the window's edge.
    const int hidden = qRound((1.0 - m_shown.value()) * (window->height() - bottom + height));
    // hidden is 0 once the bar has slid in, and at m_shown 0 it pushes the top down to the
    // window's bottom edge. A floating bar 64 high in a 600 high window has bottom 592 and hidden
    // 72, so its top runs from 600 up to 528.
    setGeometry((window->width() - width) / 2, bottom - height + hidden, width, height);
}

void SnackBar::dismiss()
{
    // Repeated calls do nothing, so dismissed is emitted once.
    if (m_closing)
        return;
    m_closing = true;
    m_life.stop();
    emit dismissed();
    m_shown.animateTo(0.0, kFadeMs);
}

void SnackBar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const SnackBarThemeData &t = theme.snackBarTheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool floating = m_behavior == Behavior::floating;
    // The shadow is painted into the shadow room around the surface; a fixed bar's surface reaches
    // the bottom edge.
    const QRectF surface
        = QRectF(rect()).adjusted(Metrics::shadowRoom, Metrics::shadowRoom, -Metrics::shadowRoom,
                                  floating ? -Metrics::shadowRoom : 0);
    Elevation::paintShadow(painter, surface, t.radius, t.elevation, theme.shadowColor);
    Shape::fill(painter, Shape::roundedRect(surface, t.radius), t.backgroundColor);
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}
