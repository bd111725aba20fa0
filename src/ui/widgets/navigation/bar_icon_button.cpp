/*
 * Paints a bar icon button centred in its fixed square. While it is enabled, a round state layer
 * with ink splashes sits behind the icon; then comes the icon, and a focus ring around the layer
 * when keyboard focus is showing. The icon colour comes from the function the bar supplies,
 * evaluated against the current theme at each paint, with the icon theme colour used when no
 * function was given.
 */
#include "ui/widgets/navigation/bar_icon_button.h"

#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/navigation/navigation_metrics.h"

#include <QPainter>
#include <QStyleOption>

using Metrics = NavigationMetrics::BarIconButton;

BarIconButton::BarIconButton(const QString &iconName, const QString &name, ColorFn color,
                             QWidget *parent)
    : QAbstractButton(parent)
    , m_iconName(iconName)
    , m_color(std::move(color))
{
    // StrongFocus lets both Tab and clicks give the button focus.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(name);
    setAccessibleName(name);
    // paintEvent later asks the ink controller attached here for state levels and splashes.
    InkController::attach(this);
}

void BarIconButton::setIconName(const QString &name)
{
    if (name == m_iconName)
        return;
    m_iconName = name;
    update();
}

QColor BarIconButton::iconColor() const
{
    // Evaluated on every call, so a theme switch shows at the next paint without any colour being
    // stored.
    return m_color ? m_color(Theme::current()) : Theme::current().iconTheme.color.toQColor();
}

QSize BarIconButton::sizeHint() const
{
    return QSize(Metrics::side, Metrics::side);
}

void BarIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    const QRectF layer(c.x() - Metrics::layer / 2, c.y() - Metrics::layer / 2, Metrics::layer,
                       Metrics::layer);
    const QPainterPath circle = Shape::stadium(layer);
    QColor color = iconColor();
    QStyleOption option;
    option.initFrom(this);
    // Disabled buttons skip the state layer and splashes, and the icon is dimmed to 38% opacity.
    if (isEnabled()) {
        StateLayer::paint(painter, circle, color, InkController::levelsFor(this, &option));
        if (const InkController *ink = InkController::of(this))
            ink->paintSplashes(painter, circle, color);
    } else {
        color = PaintUtil::withAlpha(color, 0.38);
    }
    MaterialIcon::paint(
        painter,
        QRectF(c.x() - Metrics::icon / 2, c.y() - Metrics::icon / 2, Metrics::icon, Metrics::icon),
        m_iconName, color);
    // The ring follows the layer's circle, with a radius of half the layer, inside the button's
    // rect.
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, layer, Metrics::layer / 2, QRectF(rect()),
                         Theme::current().colorScheme.secondary());
}
