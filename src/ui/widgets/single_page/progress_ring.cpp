/*
 * Paints a fixed-size ring for a fraction that is clamped to 0..1 when the ring is built: a full
 * track circle, the progress arc over it and the percentage text. The widget's size equals its
 * diameter and is set again whenever the diameter changes. Colours set through setColors take
 * effect on the next paint.
 */
#include "ui/widgets/single_page/progress_ring.h"

#include "ui/style/theme.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

ProgressRing::ProgressRing(qreal fraction, int diameter, QWidget *parent)
    : QWidget(parent)
    , m_fraction(std::clamp(fraction, qreal(0), qreal(1)))
    , m_diameter(diameter)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

QString ProgressRing::percentText(qreal fraction)
{
    // std::trunc cuts toward zero, so 0.929 becomes 92.9, then 92, then "92%".
    return QString::number(qint64(std::trunc(fraction * 100))) + QLatin1Char('%');
}

void ProgressRing::setDiameter(int diameter)
{
    m_diameter = diameter;
    setFixedSize(sizeHint());
    update();
}

void ProgressRing::setColors(const QColor &track, const QColor &progress, const QColor &text)
{
    m_track = track;
    m_progress = progress;
    m_text = text;
    update();
}

QSize ProgressRing::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so insetting by half the stroke keeps the 8-pixel line
    // inside the widget.
    const qreal inset = kStroke / 2;
    const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(m_track, kStroke));
    painter.drawEllipse(ring);
    const QColor progress
        = m_progress.isValid() ? m_progress : Theme::current().colorScheme.primary().toQColor();
    painter.setPen(QPen(progress, kStroke, Qt::SolidLine, Qt::FlatCap));
    // Qt measures angles in sixteenths of a degree. The arc starts at 90° (twelve o'clock), and a
    // negative span goes clockwise: a fraction of 0.25 gives -1440, a quarter turn.
    painter.drawArc(ring, 90 * 16, -qRound(m_fraction * 360 * 16));
    QFont font = this->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_text);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
