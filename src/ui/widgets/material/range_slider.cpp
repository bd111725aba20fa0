/*
 * Keeps an ordered integer pair, m_low no greater than m_high, inside [m_min, m_max]. Every change
 * goes through setValues, which clamps, orders, repaints, reports the focused thumb's value to
 * accessibility and emits valuesChanged only on a real change. Mouse and key handlers convert
 * between pixels and values with positionOf and valueAt over trackLine(). They move one thumb at a
 * time through setThumb, which stops the thumbs from crossing. Three indices name thumbs:
 * m_dragThumb during a press, m_focusThumb for keys and the focus ring, and m_hoverThumb for the
 * hover highlight. The drag and hover indices use -1 for none.
 */
#include "ui/widgets/material/range_slider.h"

#include "ui/style/component_look.h"
#include "ui/style/focus_ring.h"
#include "ui/style/slider_painter.h"
#include "ui/style/theme.h"
#include "ui/style/value_indicator.h"
#include "ui/widgets/material/kit_accessibility.h"
#include "ui/widgets/material/material_metrics.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

using namespace quillary;
using Metrics = MaterialMetrics::RangeSlider;

RangeSlider::RangeSlider(QWidget *parent)
    : QWidget(parent)
{
    KitAccessibility::install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RangeSlider::setRange(int minimum, int maximum)
{
    // Reversed arguments are accepted. Current values are then re-clamped, e.g. 20..80 under range
    // 0..50 becomes 20..50.
    m_min = std::min(minimum, maximum);
    m_max = std::max(minimum, maximum);
    setValues(m_low, m_high);
}

void RangeSlider::setStep(int step)
{
    // A negative step becomes 0, which means continuous.
    m_step = std::max(0, step);
    update();
}

void RangeSlider::setValues(int low, int high)
{
    low = std::clamp(low, m_min, m_max);
    high = std::clamp(high, m_min, m_max);
    // For example, setValues(70, 30) stores 30..70.
    if (low > high)
        std::swap(low, high);
    // Unchanged values return early, so no signal or accessibility event is sent.
    if (low == m_low && high == m_high)
        return;
    m_low = low;
    m_high = high;
    update();
    // The reported value is the focused thumb's, matching how the slider is described to assistive
    // technology.
    QAccessibleValueChangeEvent changed(this, m_focusThumb == 0 ? m_low : m_high);
    QAccessible::updateAccessibility(&changed);
    emit valuesChanged(m_low, m_high);
}

QString RangeSlider::valueText(int value) const
{
    return m_format ? m_format(value) : QString::number(value);
}

QSize RangeSlider::sizeHint() const
{
    return QSize(240, SliderPainter::height());
}

QRectF RangeSlider::trackLine() const
{
    const qreal y = height() / 2.0;
    // The track is inset by half the halo at each end, so end-position thumbs and halos stay
    // inside the widget. It is 4px tall and centred, and its width never goes below 0 on very
    // narrow widgets.
    return QRectF(Metrics::inset, y - 2, std::max(0.0, width() - 2 * Metrics::inset), 4);
}

qreal RangeSlider::positionOf(int value) const
{
    const QRectF line = trackLine();
    // For example, with range 0..100, value 25 and a 200px line, f=0.25, giving left+50. An empty
    // range (min equal to max) maps every value to the start.
    const qreal f = m_max > m_min ? qreal(value - m_min) / (m_max - m_min) : 0;
    return layoutDirection() == Qt::RightToLeft ? line.right() - f * line.width()
                                                : line.left() + f * line.width();
}

int RangeSlider::valueAt(qreal x) const
{
    const QRectF line = trackLine();
    qreal f = line.width() > 0 ? (x - line.left()) / line.width() : 0;
    if (layoutDirection() == Qt::RightToLeft)
        f = 1 - f;
    f = std::clamp(f, 0.0, 1.0);
    // For example, with range 0..100, step 10 and f=0.43, the value 43 becomes round(4.3)*10=40.
    // The final clamp matters when the range is not a multiple of the step: with 0..95, the value
    // 95 rounds to 100 and is clamped back to 95.
    int v = m_min + qRound(f * (m_max - m_min));
    if (m_step > 0)
        v = m_min + qRound(double(v - m_min) / m_step) * m_step;
    return std::clamp(v, m_min, m_max);
}

// The low thumb is capped at high, and the high thumb is floored at low.
void RangeSlider::setThumb(int thumb, int value)
{
    // Thumbs do not pass each other.
    if (thumb == 0)
        setValues(std::min(value, m_high), m_high);
    else
        setValues(m_low, std::max(value, m_low));
}

void RangeSlider::showBubble()
{
    // Hides any bubble in the window when no thumb is dragged or when ValueIndicator::shows
    // declines for this stepped state.
    if (m_dragThumb < 0 || !ValueIndicator::shows(m_step > 0)) {
        if (auto *bubble = window()->findChild<ValueIndicator *>())
            bubble->hide();
        return;
    }
    const int value = m_dragThumb == 0 ? m_low : m_high;
    // The anchor is the top of the dragged thumb.
    const QPointF anchor(positionOf(value), height() / 2.0 - SliderPainter::kThumb / 2.0);
    ValueIndicator::of(window())->showAt(this, anchor, valueText(value));
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    const bool enabled = isEnabled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF line = trackLine();
    const qreal a = positionOf(m_low);
    const qreal b = positionOf(m_high);
    SliderPainter::paintTrack(painter, line, true, a, b, enabled);
    if (m_step > 0)
        SliderPainter::paintTicks(painter, line, true, (m_max - m_min) / m_step, std::min(a, b),
                                  std::max(a, b), enabled);
    QStyleOption option;
    option.initFrom(this);
    const bool ring = FocusRing::isVisible(&option, this);
    for (int thumb = 0; thumb < 2; ++thumb) {
        const QPointF c(thumb == 0 ? a : b, height() / 2.0);
        // The focus highlight goes only to the focused thumb, only while the widget has focus and
        // the ring is visible.
        SliderPainter::paintThumb(painter, c, enabled, m_hoverThumb == thumb ? 1 : 0,
                                  hasFocus() && m_focusThumb == thumb && ring ? 1 : 0,
                                  m_dragThumb == thumb ? 1 : 0);
        if (ring && m_focusThumb == thumb) {
            const qreal d = SliderPainter::kThumb + 2;
            FocusRing::paint(painter, QRectF(c.x() - d / 2, c.y() - d / 2, d, d), d / 2,
                             QRectF(rect()), Theme::current().colorScheme.secondary());
        }
    }
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qreal x = event->position().x();
    // The nearer thumb; on a tie the one that can move toward the press.
    const qreal da = std::abs(x - positionOf(m_low));
    const qreal db = std::abs(x - positionOf(m_high));
    // A tie happens when both thumbs share a value. At 50..50, a press that maps below 50 drags
    // the low thumb and any other press drags the high one.
    m_dragThumb = da < db ? 0 : db < da ? 1 : (valueAt(x) < m_low ? 0 : 1);
    // A press also chooses which thumb the keys move afterwards.
    m_focusThumb = m_dragThumb;
    setThumb(m_dragThumb, valueAt(x));
    showBubble();
    update();
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragThumb >= 0) {
        setThumb(m_dragThumb, valueAt(event->position().x()));
        showBubble();
        return;
    }
    const qreal x = event->position().x();
    // A thumb counts as hovered within the halo radius of its centre; low wins when both qualify.
    const int hover = std::abs(x - positionOf(m_low)) <= Metrics::inset ? 0
        : std::abs(x - positionOf(m_high)) <= Metrics::inset            ? 1
                                                                        : -1;
    if (hover != m_hoverThumb) {
        m_hoverThumb = hover;
        update();
    }
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *)
{
    // Ending the drag makes showBubble hide the bubble.
    m_dragThumb = -1;
    showBubble();
    update();
}

void RangeSlider::keyPressEvent(QKeyEvent *event)
{
    // Unstepped keys move by 1% of the range, at least 1: 10 for 0..1000 and 1 for 0..50.
    const int step = m_step > 0 ? m_step : std::max(1, (m_max - m_min) / 100);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int current = m_focusThumb == 0 ? m_low : m_high;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right swap in right-to-left layout so the thumb moves the way the arrow points.
        // Up and Down always move by value.
        setThumb(m_focusThumb, current + (rtl ? step : -step));
        break;
    case Qt::Key_Right:
        setThumb(m_focusThumb, current + (rtl ? -step : step));
        break;
    case Qt::Key_Down:
        setThumb(m_focusThumb, current - step);
        break;
    case Qt::Key_Up:
        setThumb(m_focusThumb, current + step);
        break;
    case Qt::Key_Home:
        // Home on the high thumb stops at the low value, since setThumb keeps high at or above
        // low.
        setThumb(m_focusThumb, m_min);
        break;
    case Qt::Key_End:
        setThumb(m_focusThumb, m_max);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    update();
}

void RangeSlider::focusInEvent(QFocusEvent *event)
{
    // Tab enters on the low thumb and Backtab on the high thumb, so reverse traversal visits high
    // first. Other focus reasons keep the previous thumb.
    if (event->reason() == Qt::TabFocusReason)
        m_focusThumb = 0;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_focusThumb = 1;
    QWidget::focusInEvent(event);
}

bool RangeSlider::focusNextPrevChild(bool next)
{
    // Tab visits the low thumb, then the high one, before leaving.
    if (hasFocus() && next && m_focusThumb == 0) {
        m_focusThumb = 1;
        update();
        // Returning true keeps focus in the widget for the second thumb.
        return true;
    }
    if (hasFocus() && !next && m_focusThumb == 1) {
        m_focusThumb = 0;
        update();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool RangeSlider::event(QEvent *event)
{
    // Clears the hover highlight when the pointer leaves the widget.
    if (event->type() == QEvent::HoverLeave && m_hoverThumb >= 0) {
        m_hoverThumb = -1;
        update();
    }
    return QWidget::event(event);
}
