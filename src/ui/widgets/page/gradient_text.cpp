/*
 * Draws one line of text in a theme text style, its glyphs painted with a gradient pen. The widget
 * sizes itself to the text's advance and the font's line height, places the text at the start edge
 * for the layout direction, and rebuilds the gradient from gradientColors on each paint across the
 * text's own box. Font and direction changes trigger a new layout and repaint.
 */
#include "ui/widgets/page/gradient_text.h"

#include "ui/style/paint_util.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

GradientText::GradientText(const QString &text, quillary::TextStyleRole style, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_style(int(style))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The accessible name mirrors the drawn text; setText keeps the two in step.
    setAccessibleName(text);
}

void GradientText::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QList<QColor> GradientText::gradientColors()
{
    return {QColor::fromRgba(0xFF7B61FF), QColor::fromRgba(0xFF7B61FF),
            QColor::fromRgba(0xFFFF61B6)};
}

QFont GradientText::textFont() const
{
    // Looked up on every call, so a new theme's font reaches the next sizeHint or paint.
    return PaintUtil::font(quillary::TextStyleRole(m_style));
}

QSize GradientText::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    // Height is the font's line height, not the ink; an empty text gives width 0.
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

void GradientText::changeEvent(QEvent *event)
{
    // Text styles come from the theme, which installs itself through the application font.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

void GradientText::paintEvent(QPaintEvent *)
{
    const QFont font = textFont();
    const QFontMetrics metrics(font);
    const QSize textSize(metrics.horizontalAdvance(m_text), metrics.height());
    // Right edge for right-to-left, left edge otherwise.
    const Qt::Alignment start
        = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const QRect textRect
        = QStyle::alignedRect(Qt::LeftToRight, start | Qt::AlignVCenter, textSize, rect());
    // The gradient spans the text's own box, top left to bottom right, clamped beyond the ends.
    QLinearGradient gradient(textRect.topLeft(), textRect.bottomRight());
    const QList<QColor> colors = gradientColors();
    for (int i = 0; i < colors.size(); ++i)
        gradient.setColorAt(qreal(i) / (colors.size() - 1), colors[i]);
    gradient.setSpread(QGradient::PadSpread);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    // Width 0 makes a cosmetic pen; drawText fills the glyphs with the pen's gradient brush.
    painter.setPen(QPen(QBrush(gradient), 0));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}
