/*
 * Draws a two-part title as one wrapped text, the leading part white and the rest filled with a
 * linear gradient. Each size query and each paint builds a fresh QTextLayout through layOut.
 * Height-for-width, line counts and drawing therefore all wrap the same text with the same font,
 * alignment and direction. Painting lays the text out twice: first to find where the gradient part
 * begins, then again with colour formats whose gradient is anchored at that spot.
 */
#include "ui/screens/portfolio/portfolio_title.h"

#include "ui/widgets/page/gradient_text.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

PortfolioTitle::PortfolioTitle(const QString &plain, const QString &gradient, QWidget *parent)
    : QWidget(parent)
    , m_plain(plain)
    , m_gradient(gradient)
{
    // Height-for-width lets the parent layout ask heightForWidth, so the title gets taller as it
    // wraps to more lines.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PortfolioTitle::setPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    // The pixel size changes both hints, so the layout must query them again, not only repaint.
    updateGeometry();
    update();
}

void PortfolioTitle::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QFont PortfolioTitle::titleFont() const
{
    QFont f = font();
    f.setPixelSize(m_pixelSize);
    f.setBold(true);
    return f;
}

qreal PortfolioTitle::layOut(QTextLayout &layout, int width,
                             const QList<QTextLayout::FormatRange> &formats) const
{
    layout.setText(text());
    layout.setFont(titleFont());
    layout.setFormats(formats);
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width is kept at one pixel or more when the widget has no width yet, for example
        // before it is first laid out.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        // Lines are stacked top to bottom, so the final y is the total height, for example 3 lines
        // of 43.5 give 130.5.
        y += line.height();
    }
    layout.endLayout();
    return y;
}

QSize PortfolioTitle::sizeHint() const
{
    const QFontMetrics fm(titleFont());
    return {fm.horizontalAdvance(text()), fm.height()};
}

QSize PortfolioTitle::minimumSizeHint() const
{
    return {0, QFontMetrics(titleFont()).height()};
}

int PortfolioTitle::heightForWidth(int width) const
{
    QTextLayout layout;
    // Rounding up keeps a fractional height from being cut off: 130.5 becomes 131, where
    // truncation would give 130 and clip the last line.
    return int(std::ceil(layOut(layout, width)));
}

int PortfolioTitle::lineCount() const
{
    QTextLayout layout;
    layOut(layout, width());
    return layout.lineCount();
}

void PortfolioTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QTextLayout layout;
    layOut(layout, width());
    if (layout.lineCount() == 0)
        return;

    // The gradient spans a 300 × 70 area from the top left of the gradient part's first line.
    const int start = int(plainPart().size());
    // With an empty gradient part, start equals the text's length, and the lookup is clamped to
    // the last character so it still finds a line.
    const QTextLine first = layout.lineForTextPosition(std::min(start, int(text().size()) - 1));
    const qreal x1 = first.cursorToX(start);
    const qreal x2 = first.cursorToX(first.textStart() + first.textLength());
    // Taking the smaller x gives the part's left edge in either direction, because in
    // right-to-left text the line's end lies left of the start.
    const QPointF origin(std::min(x1, x2), first.y());
    QLinearGradient gradient(origin, origin + QPointF(300, 70));
    const QList<QColor> colors = GradientText::gradientColors();
    // The stops are spread evenly over the gradient, so three colours sit at 0, 0.5 and 1.
    for (int i = 0; i < colors.size(); ++i)
        gradient.setColorAt(qreal(i) / (colors.size() - 1), colors[i]);

    QTextLayout::FormatRange plain;
    plain.start = 0;
    plain.length = start;
    plain.format.setForeground(QColor(Qt::white));
    QTextLayout::FormatRange painted;
    painted.start = start;
    painted.length = int(m_gradient.size());
    painted.format.setForeground(QBrush(gradient));
    QTextLayout coloured;
    // The same text, font and width produce the same line breaks as the measuring pass, so the
    // gradient origin lines up with the drawn text.
    layOut(coloured, width(), {plain, painted});
    coloured.draw(&painter, QPointF(0, 0));
}
