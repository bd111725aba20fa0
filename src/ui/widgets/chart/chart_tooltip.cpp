/*
 * A tooltip widget that sizes itself to its text and sits above an anchor point, or below it when
 * there is no room above. It is kept inside its parent and hidden again when its countdown
 * animator finishes. Each paint reads the colours from the current theme.
 */
#include "ui/widgets/chart/chart_tooltip.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/chart/chart_colors.h"

#include <QPainter>

namespace {

constexpr int kPadding = 8;
constexpr int kGap = 10;
constexpr qreal kRadius = 6;

} // namespace

ChartTooltip::ChartTooltip(QWidget *parent)
    : QWidget(parent)
{
    // Clicks pass through the tooltip to the chart underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // The animator is used only as a timer; finishing is what hides the tooltip.
    m_countdown.setOnFinished([this] { hide(); });
}

void ChartTooltip::showAt(const QPoint &anchor, const QString &text)
{
    m_text = text;
    const QFontMetrics metrics(PaintUtil::font(quillary::TextStyleRole::bodySmall));
    // Flags 0 measure the text line by line, so a multi-line text gets a taller box.
    const QSize textSize = metrics.size(0, text);
    const QSize size = textSize + QSize(2 * kPadding, 2 * kPadding);
    // For example, an anchor of (100, 20) and a size of 80 × 30 give a top-left of (60, -20). That
    // is above the top, so the tooltip moves below to y = 30.
    QPoint topLeft(anchor.x() - size.width() / 2, anchor.y() - size.height() - kGap);
    if (topLeft.y() < 0)
        topLeft.setY(anchor.y() + kGap);
    if (const QWidget *host = parentWidget()) {
        // std::max(0, …) keeps the upper bound from falling below 0 when the tooltip is larger
        // than its host; it is then pinned to the left or top edge.
        topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, host->width() - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, host->height() - size.height())));
    }
    setGeometry(QRect(topLeft, size));
    show();
    raise();
    update();
    // Each call restarts the 3000 ms countdown, so showing the tooltip again keeps it up longer.
    m_countdown.run(0.0, 1.0, kHideAfterMs, QEasingCurve::Linear);
}

void ChartTooltip::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    const ChartColors colors = ChartColors::of(theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.tooltipFill);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setPen(colors.tooltipText);
    painter.setFont(PaintUtil::font(theme, quillary::TextStyleRole::bodySmall));
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::AlignCenter,
                     m_text);
}
