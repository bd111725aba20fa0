/*
 * Paints a rounded pill: a background in the pill's colour at backgroundOpacity, an optional icon,
 * then the text, both in the full colour. The colour comes from a ColorFn called with
 * Theme::current() on every paint, so a theme change recolours the pill on its next repaint. A
 * fixed QColor is wrapped in a lambda that ignores the theme. Setters that change the size call
 * updateGeometry so that layouts ask for sizeHint again.
 */
#include "ui/widgets/page/status_pill.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int kIconSize = 16;
constexpr int kIconGap = 4;
} // namespace

// Delegates to the ColorFn constructor with a lambda that holds its own copy of the colour.
StatusPill::StatusPill(const QString &text, const QColor &color, qreal backgroundOpacity,
                       QWidget *parent)
    : StatusPill(
        text, [color](const quillary::ThemeData &) { return color; }, backgroundOpacity, parent)
{ }

StatusPill::StatusPill(const QString &text, ColorFn color, qreal backgroundOpacity, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(std::move(color))
    , m_backgroundOpacity(backgroundOpacity)
{
    // With a fixed policy, layouts keep the pill at its sizeHint and never stretch it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void StatusPill::setIcon(const QString &materialIconName)
{
    m_icon = materialIconName;
    updateGeometry();
    update();
}

void StatusPill::setRadius(qreal radius)
{
    // The radius does not change the size, so a repaint is enough and the layout is left alone.
    m_radius = radius;
    update();
}

void StatusPill::setPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    updateGeometry();
    update();
}

void StatusPill::setPadding(const QMargins &padding)
{
    m_padding = padding;
    updateGeometry();
}

QColor StatusPill::color() const
{
    return m_color(Theme::current());
}

QColor StatusPill::backgroundColor() const
{
    return PaintUtil::withAlpha(color(), m_backgroundOpacity);
}

QFont StatusPill::textFont() const
{
    QFont font = PaintUtil::font(quillary::TextStyleRole::bodySmall);
    font.setPixelSize(m_pixelSize);
    return font;
}

// Text advance, plus 16 for an icon and a 4 gap (no gap when the text is empty), at the height of
// the larger of the line and the icon, then grown by the padding. Example: a 30 × 14 line with an
// icon gives 50 × 16; the default padding 8,3,8,3 makes it 66 × 22.
QSize StatusPill::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    int width = metrics.horizontalAdvance(m_text);
    int height = metrics.height();
    if (!m_icon.isEmpty()) {
        width += kIconSize + (m_text.isEmpty() ? 0 : kIconGap);
        height = std::max(height, kIconSize);
    }
    return QSize(width, height).grownBy(m_padding);
}

void StatusPill::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The size follows the theme's fonts; a colour change needs no new layout.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

void StatusPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor foreground = color();
    painter.setBrush(PaintUtil::withAlpha(foreground, m_backgroundOpacity));
    // Capped at half the height so the ends become full semicircles. At height 22 the default
    // radius 12 becomes 11.
    const qreal radius = std::min(m_radius, height() / 2.0);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);

    QRectF content = QRectF(rect()).marginsRemoved(QMarginsF(m_padding));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (!m_icon.isEmpty()) {
        // On a right-to-left page the icon sits at the right edge of the content. The text area is
        // then trimmed from the right instead of the left.
        const qreal x = rtl ? content.right() - kIconSize : content.left();
        MaterialIcon::paint(painter,
                            QRectF(x, content.center().y() - kIconSize / 2.0, kIconSize, kIconSize),
                            m_icon, foreground);
        const qreal used = kIconSize + kIconGap;
        content.adjust(rtl ? 0 : used, 0, rtl ? -used : 0, 0);
    }
    painter.setPen(foreground);
    painter.setFont(textFont());
    // The text reads in its own direction: "+0%" stays "+0%" on a right-to-left page.
    painter.setLayoutDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // The alignment follows the widget's direction, while the painter's direction above follows
    // the text's own direction.
    painter.drawText(content, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), m_text);
}
