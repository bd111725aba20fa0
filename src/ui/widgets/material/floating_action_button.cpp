/*
 * Sizes and paints a Material floating action button. side() gives the square's edge for each
 * size, and sizeHint adds the shadow margin on every side. Only the extended size is widened, by
 * its label. paintEvent draws the shadow, fill, state layer, ink splashes and focus ring in that
 * order inside the margin. It then draws either a centred icon or an icon-and-label row, mirrored
 * for right-to-left layouts. The InkController attached in the constructor supplies the hover and
 * press levels read at paint time.
 */
#include "ui/widgets/material/floating_action_button.h"

#include "ui/style/component_look.h"
#include "ui/style/elevation.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/material_metrics.h"

#include <QPainter>
#include <QStyleOption>

using namespace quillary;
using Metrics = MaterialMetrics::FloatingActionButton;

FloatingActionButton::FloatingActionButton(Size size, QWidget *parent)
    : QAbstractButton(parent)
    , m_size(size)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    InkController::attach(this);
}

void FloatingActionButton::setFabSize(Size size)
{
    if (size == m_size)
        return;
    m_size = size;
    // A new size changes the size hint, so layouts are told before the repaint.
    updateGeometry();
    update();
}

qreal FloatingActionButton::side() const
{
    switch (m_size) {
    case Size::small:
        return 40;
    case Size::large:
        return 96;
    default:
        return Theme::current().floatingActionButtonTheme.size;
    }
}

qreal FloatingActionButton::radius(qreal height) const
{
    const CornerRadius r = Theme::current().floatingActionButtonTheme.radius;
    // A stadium shape always uses half the height, whatever the size.
    if (r.stadium)
        return height / 2;
    // The theme's radius is the regular size's; the other sizes scale it (16 → 12 and 28).
    switch (m_size) {
    case Size::small:
        // For example, a theme radius of 20 gives 15 for small and 35 for large.
        return r.radius * 12.0 / 16.0;
    case Size::large:
        return r.radius * 28.0 / 16.0;
    default:
        return r.radius;
    }
}

QSize FloatingActionButton::sizeHint() const
{
    const qreal s = side();
    qreal w = s;
    if (m_size == Size::extended) {
        const QFontMetricsF fm(PaintUtil::font(TextStyleRole::labelLarge));
        // Extended width is 16 padding, a 24 icon, a 12 gap, the label and 20 padding; a 60-pixel
        // label gives 132 before the shadow room.
        w = 16 + 24 + 12 + fm.horizontalAdvance(text()) + 20;
    }
    return QSize(qCeil(w) + 2 * Metrics::shadowRoom, qCeil(s) + 2 * Metrics::shadowRoom);
}

void FloatingActionButton::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const FloatingActionButtonThemeData &t = theme.floatingActionButtonTheme;
    const bool enabled = isEnabled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shape keeps the margin's size but is shifted up 2 pixels, leaving more shadow room below
    // than above.
    const QRectF shape = QRectF(rect()).adjusted(Metrics::shadowRoom, Metrics::shadowRoom - 2,
                                                 -Metrics::shadowRoom, -Metrics::shadowRoom - 2);
    // The cap at half the height stops the corners from overlapping on short shapes.
    const qreal r = std::min(radius(shape.height()), shape.height() / 2);
    const QPainterPath path = Shape::roundedRect(shape, r);
    QStyleOption option;
    option.initFrom(this);
    const StateLayerLevels levels = InkController::levelsFor(this, &option);
    const QColor background = enabled ? t.backgroundColor.toQColor()
                                      : PaintUtil::withAlpha(theme.colorScheme.onSurface(), 0.12);
    const QColor foreground
        = enabled ? t.foregroundColor.toQColor() : theme.disabledColor.toQColor();
    // Hovering past half the hover level lifts the button by 2; a disabled button casts no shadow.
    const qreal elevation = enabled ? t.elevation + (levels.hovered > 0.5 ? 2 : 0) : 0;
    Elevation::paintShadow(painter, shape, r, elevation, theme.shadowColor);
    Shape::fill(painter, path, background);
    if (enabled) {
        StateLayer::paint(painter, path, foreground, levels);
        if (const InkController *ink = InkController::of(this))
            ink->paintSplashes(painter, path, foreground);
    }
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, shape, r, QRectF(rect()), theme.colorScheme.secondary());

    // The large size uses a 36-pixel icon; all others, including extended, use 24.
    const qreal iconSide = m_size == Size::large ? 36 : 24;
    if (m_size != Size::extended) {
        const QRectF icon(shape.center().x() - iconSide / 2, shape.center().y() - iconSide / 2,
                          iconSide, iconSide);
        PaintUtil::drawIcon(painter, icon, this->icon(), foreground, enabled);
        return;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF icon(shape.left() + 16, shape.center().y() - 12, 24, 24);
    // The label runs from 12 past the icon to 20 before the right edge, matching the widths added
    // in sizeHint.
    QRectF label(icon.right() + 12, shape.top(), shape.right() - 20 - icon.right() - 12,
                 shape.height());
    if (rtl) {
        // Mirroring reflects each rect about the shape's centre: with the shape spanning 10 to
        // 150, the icon at 26–50 moves to 110–134.
        icon.moveLeft(shape.left() + shape.right() - icon.right());
        label.moveLeft(shape.left() + shape.right() - label.right());
    }
    PaintUtil::drawIcon(painter, icon, this->icon(), foreground, enabled);
    painter.setFont(PaintUtil::font(theme, TextStyleRole::labelLarge));
    painter.setPen(foreground);
    PaintUtil::drawText(painter, label, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                        text());
}
