#include "ui/widgets/navigation/bar_icon_button.h"

#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QStyleOption>

namespace {
constexpr int kSide = 48; // tap target
constexpr qreal kLayer = 40; // state layer circle
constexpr qreal kIcon = 24;
} // namespace

BarIconButton::BarIconButton(const QString &iconName, const QString &name, ColorFn color,
                             QWidget *parent)
    : QAbstractButton(parent)
    , m_iconName(iconName)
    , m_color(std::move(color))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(name);
    setAccessibleName(name);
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
    return m_color ? m_color(Theme::current()) : Theme::current().iconTheme.color.toQColor();
}

QSize BarIconButton::sizeHint() const
{
    return QSize(kSide, kSide);
}

void BarIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    const QRectF layer(c.x() - kLayer / 2, c.y() - kLayer / 2, kLayer, kLayer);
    const QPainterPath circle = Shape::stadium(layer);
    QColor color = iconColor();
    QStyleOption option;
    option.initFrom(this);
    if (isEnabled()) {
        StateLayer::paint(painter, circle, color, InkController::levelsFor(this, &option));
        if (const InkController *ink = InkController::of(this))
            ink->paintSplashes(painter, circle, color);
    } else {
        color = PaintUtil::withAlpha(color, 0.38);
    }
    MaterialIcon::paint(painter, QRectF(c.x() - kIcon / 2, c.y() - kIcon / 2, kIcon, kIcon),
                        m_iconName, color);
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, layer, kLayer / 2, QRectF(rect()),
                         Theme::current().colorScheme.secondary());
}
