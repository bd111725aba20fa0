/*
 * Animates one number by interpolating from a start value to a target through an easing curve. The
 * shared AnimationDriver steps it between start and stop registrations. Zero-length or empty runs
 * jump to the target at once and still call onFrame.
 */
#include "ui/style/value_animator.h"

#include "ui/style/animation_driver.h"

ValueAnimator::ValueAnimator(double value, std::function<void()> onFrame)
    : m_value(value)
    , m_to(value)
    , m_onFrame(std::move(onFrame))
{ }

ValueAnimator::~ValueAnimator()
{
    // Also covers a finished run that the driver has not yet dropped in this frame.
    AnimationDriver::instance().stop(this);
}

void ValueAnimator::animateTo(double target, int durationMs, QEasingCurve::Type easing)
{
    // Retargeting a running animation to the target it already has is ignored, so repeated calls
    // do not restart its clock.
    if (m_running && target == m_to)
        return;
    run(m_value, target, durationMs, easing);
}

void ValueAnimator::run(double from, double to, int durationMs, QEasingCurve::Type easing)
{
    m_from = from;
    m_to = to;
    m_easing = QEasingCurve(easing);
    if (durationMs <= 0 || from == to) {
        // Read before setValue, which stops the run and clears m_running, so onFinished fires only
        // when a running animation was cut short by the jump.
        const bool wasRunning = m_running;
        setValue(to);
        if (m_onFrame)
            m_onFrame();
        if (wasRunning && m_onFinished)
            m_onFinished();
        return;
    }
    m_value = from;
    m_duration = durationMs;
    AnimationDriver &driver = AnimationDriver::instance();
    m_start = driver.now();
    m_running = true;
    driver.start(this);
    if (m_onFrame)
        m_onFrame();
}

void ValueAnimator::setValue(double value)
{
    stop();
    m_value = value;
    m_to = value;
}

void ValueAnimator::stop()
{
    if (!m_running)
        return;
    m_running = false;
    AnimationDriver::instance().stop(this);
}

bool ValueAnimator::step(qint64 now)
{
    // Clamped so a late frame ends exactly at 1; m_duration is above 0 here because run starts the
    // driver only for such durations. 100 ms into a 200 ms run gives progress 0.5.
    const double progress = qBound(0.0, double(now - m_start) / m_duration, 1.0);
    m_value = m_from + (m_to - m_from) * m_easing.valueForProgress(progress);
    const bool done = progress >= 1.0;
    if (done) {
        m_value = m_to;
        m_running = false;
    }
    if (m_onFrame)
        m_onFrame();
    if (done && m_onFinished)
        m_onFinished();
    return !done;
}
