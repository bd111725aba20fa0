/*
 * Paints a rounded track with the progress fill drawn over it. The progress is clamped once, at
 * construction.
 */
#include "ui/screens/project/rounded_progress_bar.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QPainter>

RoundedProgressBar::RoundedProgressBar(double progress, const QColor &color, int height,
                                       QWidget *parent)
    : QWidget(parent)
    , m_progress(std::clamp(progress, 0.0, 1.0))
    , m_color(color)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RoundedProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A radius of half the height makes each end a semicircle; the 6-high bar in a task card gets
    // radius 3.
    const qreal radius = height() / 2.0;
    const QColor track = PaintUtil::withAlpha(
        PaintUtil::scheme(Theme::current(), quillary::SchemeColor::onSurface), 0.1);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    // The fill starts at the left edge. In right-to-left layouts it is moved to end at the right
    // edge instead, so a 200-wide bar at 0.25 fills x 150 to 200.
    QRectF filled(0, 0, width() * m_progress, height());
    if (layoutDirection() == Qt::RightToLeft)
        filled.moveRight(width());
    painter.setBrush(m_color);
    painter.drawRoundedRect(filled, radius, radius);
}
