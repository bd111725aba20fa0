#include "ui/widgets/material/circular_progress_indicator.h"

#include "ui/style/progress_painter.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/material_metrics.h"

#include <QAccessible>
#include <QPainter>
#include <cmath>

using Metrics = MaterialMetrics::CircularProgressIndicator;

CircularProgressIndicator::CircularProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    CatalogueName::setName(this, QStringLiteral("a11y.common.progress"));
}

void CircularProgressIndicator::setValue(std::optional<qreal> value)
{
    if (value)
        value = std::clamp(*value, qreal(0), qreal(1));
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void CircularProgressIndicator::setStrokeWidth(qreal width)
{
    m_stroke = width;
    update();
}

void CircularProgressIndicator::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal d = std::min({qreal(width()), qreal(height()), Metrics::diameter}) - m_stroke;
    const QRectF ring(QRectF(rect()).center().x() - d / 2, QRectF(rect()).center().y() - d / 2, d,
                      d);
    QPen pen(isEnabled() ? theme.colorScheme.primary().toQColor() : theme.disabledColor.toQColor(),
             m_stroke, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // Angles in 1/16 degree, 0 at three o'clock, counter-clockwise positive.
    if (m_value) {
        const int span = qRound(-*m_value * 360 * 16);
        if (span != 0)
            painter.drawArc(ring, 90 * 16, span);
        return;
    }
    const qreal phase = ProgressPainter::indeterminatePhase(this);
    // The head runs ahead in the first half of the cycle, the tail catches up in the second; the
    // whole arc also turns, so it never stands still. The turn per cycle (450 degrees) plus the
    // tail's 270 is a whole number of turns, so cycles join without a jump.
    const qreal head = std::sin(std::min(phase, 0.5) * M_PI) * 270;
    const qreal tail = phase > 0.5 ? std::sin((phase - 0.5) * M_PI) * 270 : 0;
    const qreal rotation = phase * 450;
    const qreal start = 90 - rotation - tail;
    const qreal sweep = -(std::max(qreal(10), head - tail + 10));
    painter.drawArc(ring, qRound(start * 16), qRound(sweep * 16));
}
