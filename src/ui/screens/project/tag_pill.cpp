/*
 * Sizes and paints a tag pill. sizeHint and paintEvent share the same padding, dot and gap
 * constants and the same text font, so the painted text fits the hinted width.
 */
#include "ui/screens/project/tag_pill.h"

#include "ui/style/paint_util.h"

#include <QPainter>

namespace {
// Horizontal and vertical padding, dot diameter and dot-to-text gap, all in pixels.
constexpr int kPadH = 8;
constexpr int kPadV = 4;
constexpr int kDot = 8;
constexpr int kGap = 6;
} // namespace

TagPill::TagPill(const QString &text, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont TagPill::textFont() const
{
    QFont font = PaintUtil::font(quillary::TextStyleRole::labelMedium);
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}

QSize TagPill::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    // Width is padding on both sides, dot, gap, text advance and one more pixel. A 40-pixel text
    // gives 16 + 8 + 6 + 40 + 1 = 71. Height uses the taller of the dot and the text line.
    return {2 * kPadH + kDot + kGap + metrics.horizontalAdvance(m_text) + 1,
            2 * kPadV + std::max(kDot, metrics.height())};
}

void TagPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PaintUtil::withAlpha(m_color, 0.2));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF dot(kPadH, (height() - kDot) / 2.0, kDot, kDot);
    // The text gets whatever width is left after padding, dot and gap.
    QRectF text(kPadH + kDot + kGap, 0, width() - 2 * kPadH - kDot - kGap, height());
    // In right-to-left layouts the dot moves against the right padding and the text ends just left
    // of the dot's gap, mirroring the order.
    if (rtl) {
        dot.moveRight(width() - kPadH);
        text.moveRight(width() - kPadH - kDot - kGap);
    }
    painter.setBrush(m_color);
    painter.drawEllipse(dot);
    painter.setPen(m_color);
    painter.setFont(textFont());
    PaintUtil::drawText(painter, text,
                        int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), m_text);
}
