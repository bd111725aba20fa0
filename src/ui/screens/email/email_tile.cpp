/*
 * Paints a fixed-height clickable row by hand, in this order: an optional background, a state
 * layer for hover, press and focus, an optional leading painter in a square slot, the elided
 * title, and an optional bold trailing text. The text colour and the background come from optional
 * theme functions, and every rect is mirrored in right-to-left layouts.
 */
#include "ui/screens/email/email_tile.h"

#include "ui/style/paint_util.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"

#include <QEvent>
#include <QPainter>

using namespace quillary;

namespace {
constexpr int kStartPadding = 16;
constexpr int kEndPadding = 24;
constexpr int kGap = 16;
} // namespace

EmailTile::EmailTile(const QString &title, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    // WA_Hover makes Qt send HoverEnter and HoverLeave, which event() turns into repaints.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize EmailTile::sizeHint() const
{
    return {200, kHeight};
}

QColor EmailTile::textColor() const
{
    const ThemeData &theme = Theme::current();
    // Falls back to onSurface when no colour function is set.
    return m_color ? m_color(theme) : theme.colorScheme.onSurface().toQColor();
}

bool EmailTile::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(event);
}

void EmailTile::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_background)
        painter.fillRect(rect(), m_background(theme));
    const QColor color = textColor();
    QPainterPath whole;
    whole.addRect(QRectF(rect()));
    StateLayerLevels levels;
    levels.hovered = underMouse() ? 1 : 0;
    levels.pressed = isDown() ? 1 : 0;
    levels.focused = hasFocus() ? 1 : 0;
    // The state layer covers the whole tile, above the background and below the icon and text.
    StateLayer::paint(painter, whole, theme.colorScheme.onSurface(), levels);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto mirror = [&](QRectF r) {
        if (rtl)
            r.moveLeft(width() - r.right());
        return r;
    };
    if (m_leading)
        m_leading(painter,
                  mirror(QRectF(kStartPadding, (height() - kLeading) / 2.0, kLeading, kLeading)));

    QFont font = PaintUtil::font(theme, TextStyleRole::bodyLarge);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    // The trailing text is measured in bold, as it is drawn, plus one gap. It counts as zero when
    // empty, so the title then gets the full width.
    const qreal trailingWidth
        = m_trailing.isEmpty() ? 0 : boldMetrics.horizontalAdvance(m_trailing) + kGap;
    const qreal titleLeft = kStartPadding + kLeading + kGap;
    const QRectF title(titleLeft, 0,
                       std::max(0.0, width() - titleLeft - kEndPadding - trailingWidth), height());
    font.setBold(m_bold);
    painter.setFont(font);
    painter.setPen(color);
    const int align = Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    PaintUtil::drawText(painter, mirror(title), align,
                        QFontMetricsF(font).elidedText(text(), Qt::ElideRight, title.width()));
    if (!m_trailing.isEmpty()) {
        painter.setFont(bold);
        // The trailing rect starts one gap after the title ends and finishes at the end padding.
        const QRectF trailing(width() - kEndPadding - trailingWidth + kGap, 0, trailingWidth - kGap,
                              height());
        PaintUtil::drawText(painter, mirror(trailing), align, m_trailing);
    }
}
