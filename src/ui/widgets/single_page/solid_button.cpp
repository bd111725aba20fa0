/*
 * Paints a push button whose colours come from caller-supplied callbacks, alongside padding, a
 * corner radius or radius callback, an elevation and a text style, all read when sizing or
 * painting. Setters that change the content size (padding, text style) call updateGeometry so
 * layouts ask sizeHint again; the others only schedule a repaint. sizeHint and paintEvent measure
 * the same row of icon, gap and text in textFont(), so the painted content fits the hinted width.
 * shapeRect takes the shadow room off the widget, and radiusFor turns the stored radius into
 * pixels for that rect. The focus handlers record whether focus came from the keyboard, which
 * gates the focus layer.
 */
#include "ui/widgets/single_page/solid_button.h"

#include "ui/style/elevation.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kIconSize = 18;
constexpr int kIconGap = 8;
} // namespace

SolidButton::SolidButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SolidButton::setColors(Color background, Color foreground)
{
    m_background = std::move(background);
    m_foreground = std::move(foreground);
    update();
}

void SolidButton::setPadding(int horizontal, int vertical)
{
    m_padH = horizontal;
    m_padV = vertical;
    updateGeometry();
}

void SolidButton::setRadius(qreal radius)
{
    m_radius = radius;
    // Clearing the callback lets the plain radius apply, since radiusFor checks the callback
    // first.
    m_radiusOf = nullptr;
    update();
}

void SolidButton::setRadius(Radius radius)
{
    // m_radius is left as it is, and radiusFor ignores it while a callback is set.
    m_radiusOf = std::move(radius);
    update();
}

qreal SolidButton::radiusFor(const QRectF &shape) const
{
    if (m_radiusOf)
        return Shape::effectiveRadius(shape, m_radiusOf());
    // A negative radius means half the height, a stadium: a 40-high shape gets 20. The default of
    // -1 takes this branch.
    return m_radius < 0 ? shape.height() / 2 : m_radius;
}

void SolidButton::setElevation(qreal elevation)
{
    m_elevation = elevation;
    update();
}

void SolidButton::setTextStyle(quillary::TextStyleRole role, int pixelSize, QFont::Weight weight)
{
    m_role = role;
    m_pixelSize = pixelSize;
    m_weight = weight;
    updateGeometry();
}

void SolidButton::setIconAtEnd(bool atEnd)
{
    m_iconAtEnd = atEnd;
    update();
}

QColor SolidButton::background() const
{
    // Without a background callback the button is transparent, so paintEvent casts no shadow for
    // it (alpha 0).
    return m_background ? m_background() : QColor(Qt::transparent);
}

QColor SolidButton::foreground() const
{
    return m_foreground ? m_foreground()
                        : PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary);
}

QFont SolidButton::textFont() const
{
    QFont f = PaintUtil::font(m_role);
    // 0 keeps the role's own pixel size; the weight is always applied, Medium unless given.
    if (m_pixelSize > 0)
        f.setPixelSize(m_pixelSize);
    f.setWeight(m_weight);
    return f;
}

QSize SolidButton::sizeHint() const
{
    const QFontMetrics fm(textFont());
    int width = fm.horizontalAdvance(text());
    if (!icon().isNull())
        width += kIconSize + (text().isEmpty() ? 0 : kIconGap);
    const int height = std::max(fm.height(), icon().isNull() ? 0 : kIconSize);
    const int shadow = m_elevation > 0 ? 4 : 0;
    // Example: text 60 wide, an icon, padding 24 by 10, font height 17: width 60 + 18 + 8 + 48 =
    // 134; height max(40, 18 + 20) = 40, plus 4 with elevation = 44. 40 is the floor on the
    // height.
    return {width + 2 * m_padH, std::max(40, height + 2 * m_padV) + shadow};
}

QSize SolidButton::minimumSizeHint() const
{
    // The button is never given less room than its content.
    return sizeHint();
}

bool SolidButton::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QPushButton::event(event);
}

void SolidButton::focusInEvent(QFocusEvent *event)
{
    // Mouse presses give focus for other reasons, so the focus layer stays off for them.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason
        || event->reason() == Qt::BacktabFocusReason || event->reason() == Qt::ShortcutFocusReason;
    QPushButton::focusInEvent(event);
}

void SolidButton::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    QPushButton::focusOutEvent(event);
}

QRectF SolidButton::shapeRect() const
{
    // Room for the shadow above and below keeps the shape centred in the widget.
    const qreal room = m_elevation > 0 ? 2 : 0;
    // 2 above and 2 below make up the 4 that sizeHint adds for a shadow.
    return QRectF(rect()).adjusted(0, room, 0, -room);
}

qreal SolidButton::cornerRadius() const
{
    return radiusFor(shapeRect());
}

void SolidButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = shapeRect();
    const qreal radius = radiusFor(shape);
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    const QColor bg = background();
    const QColor fg = foreground();
    // A transparent background, such as a text link, casts no shadow.
    if (m_elevation > 0 && bg.alpha() > 0)
        Elevation::paintShadow(painter, shape, radius, m_elevation,
                               Theme::current().shadowColor.toQColor());
    painter.fillPath(path, bg);
    // Disabled buttons show no hover, press or focus layer.
    if (isEnabled()) {
        StateLayerLevels levels;
        levels.hovered = underMouse() ? 1 : 0;
        levels.pressed = isDown() ? 1 : 0;
        levels.focused = hasFocus() && m_keyboardFocus ? 1 : 0;
        StateLayer::paint(painter, path, fg, levels);
    }

    // Content: [icon][gap][text], centred; the icon on the reading direction's start (or end).
    const QFont font = textFont();
    const QFontMetricsF fm(font);
    const bool hasIcon = !icon().isNull();
    const qreal textWidth = fm.horizontalAdvance(text());
    // Example: text 60 wide with an icon gives 60 + 18 + 8 = 86, centred on the shape's middle.
    const qreal content = textWidth + (hasIcon ? kIconSize + (text().isEmpty() ? 0 : kIconGap) : 0);
    const qreal left = shape.center().x() - content / 2;
    // Whether the icon stands at the left of the text.
    const bool iconLeftOfText = (layoutDirection() == Qt::RightToLeft) == m_iconAtEnd;
    qreal textLeft = left;
    if (hasIcon) {
        // At the end, the icon's left edge is 18 short of the content's right edge.
        const qreal iconLeft = iconLeftOfText ? left : left + content - kIconSize;
        PaintUtil::drawIcon(
            painter, QRectF(iconLeft, shape.center().y() - kIconSize / 2.0, kIconSize, kIconSize),
            icon(), fg, isEnabled());
        if (iconLeftOfText)
            textLeft = left + kIconSize + kIconGap;
    }
    painter.setFont(font);
    painter.setPen(fg);
    // The box is one pixel wider than the measured text and spans the shape's height, and the text
    // is centred in it.
    PaintUtil::drawText(painter, QRectF(textLeft, shape.top(), textWidth + 1, shape.height()),
                        Qt::AlignCenter | Qt::TextSingleLine, text());
}
