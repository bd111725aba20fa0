/*
 * A lazily created singleton holds the running animators and one precise timer of about 16 ms that
 * steps them all with the same timestamp each frame. ValueAnimator registers and unregisters
 * through the private start and stop. The timer runs only while the list is non-empty and is
 * stopped in manual mode, where advance moves the clock and ticks.
 */
#include "ui/style/animation_driver.h"

#include "ui/style/value_animator.h"

#include <QTimerEvent>

AnimationDriver &AnimationDriver::instance()
{
    static AnimationDriver *driver = new AnimationDriver();
    return *driver;
}

AnimationDriver::AnimationDriver()
{
    m_clock.start();
}

qint64 AnimationDriver::now() const
{
    return m_manual ? m_manualNow : m_clock.elapsed();
}

void AnimationDriver::setManualClock(bool manual)
{
    if (manual == m_manual)
        return;
    // Starting the manual time at the real elapsed value keeps the clock from jumping backwards on
    // a switch.
    m_manualNow = m_clock.elapsed();
    m_manual = manual;
    if (manual)
        m_timer.stop();
    else if (!m_running.isEmpty())
        m_timer.start(kFrameMs, Qt::PreciseTimer, this);
}

void AnimationDriver::advance(int ms)
{
    m_manualNow += ms;
    tick();
}

void AnimationDriver::start(ValueAnimator *animator)
{
    if (!m_running.contains(animator))
        m_running.append(animator);
    if (!m_manual && !m_timer.isActive())
        m_timer.start(kFrameMs, Qt::PreciseTimer, this);
}

void AnimationDriver::stop(ValueAnimator *animator)
{
    const qsizetype i = m_running.indexOf(animator);
    if (i < 0)
        return;
    // While ticking, entries are nulled and compacted afterwards.
    if (m_ticking)
        m_running[i] = nullptr;
    else
        m_running.removeAt(i);
    if (m_running.isEmpty())
        m_timer.stop();
}

void AnimationDriver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        tick();
    else
        QObject::timerEvent(event);
}

void AnimationDriver::tick()
{
    const qint64 t = now();
    m_ticking = true;
    // Animators started during this frame are appended and step from the next one.
    const qsizetype count = m_running.size();
    // The count is taken before the loop, so animators appended by a step wait for the next frame.
    for (qsizetype i = 0; i < count; ++i) {
        ValueAnimator *animator = m_running.at(i);
        // A true result from step means keep running. On false the slot is nulled unless the
        // animator restarted or its slot was already cleared.
        if (!animator || animator->step(t))
            continue;
        // A finished run may have restarted the animator, or destroyed it (which nulls it).
        if (m_running.at(i) == animator && !animator->isRunning())
            m_running[i] = nullptr;
    }
    m_ticking = false;
    // Slots nulled by stop during the loop are removed here, once iteration is over.
    m_running.removeAll(nullptr);
    if (m_running.isEmpty())
        m_timer.stop();
}
