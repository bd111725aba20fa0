/*
 * Holds the time-driven state of one toast: its vertical move, its entry and exit progress, and
 * its display countdown. All of it is moved on by advance(dtMs). The phases run in the order
 * entering, shown, leaving, gone. dismiss() jumps straight to leaving, and settle() finishes any
 * move, entry or exit at once. opacity() and slide() are derived from the eased entry and exit
 * progress.
 */
#include "ui/widgets/toast/toast_motion.h"

#include <algorithm>

namespace {

qreal easeOutCubic(qreal t)
{
    const qreal u = 1 - t;
    return 1 - u * u * u;
}

qreal easeInCubic(qreal t)
{
    return t * t * t;
}

// Moves a 0..1 progress on by `dtMs` of a `durationMs` animation; lands exactly on 1.
qreal stepped(qreal progress, qreal dtMs, qreal durationMs)
{
    // For example, progress 0.5 moved on by 16 ms of a 200 ms animation gives 0.58. Snapping to 1
    // keeps rounding from leaving the animation a hair short of its end.
    const qreal next = progress + dtMs / durationMs;
    return next >= 1 - 1e-9 ? 1 : next;
}

} // namespace

ToastMotion::ToastMotion(qreal displayMs)
    : m_displayMs(std::max<qreal>(displayMs, 1))
{ }

void ToastMotion::advance(qreal dtMs)
{
    if (m_move < 1) {
        m_move = stepped(m_move, dtMs, kMoveMs);
        m_y = m_fromY + (m_toY - m_fromY) * easeOutCubic(m_move);
    }
    switch (m_phase) {
    case Phase::entering:
        m_enter = stepped(m_enter, dtMs, kEnterMs);
        if (m_enter >= 1)
            m_phase = Phase::shown;
        // Falling through means the countdown already runs while the toast is entering.
        [[fallthrough]];
    case Phase::shown:
        if (!m_paused)
            m_elapsedMs = std::min(m_displayMs, m_elapsedMs + dtMs);
        if (m_elapsedMs >= m_displayMs)
            dismiss();
        break;
    case Phase::leaving:
        m_leave = stepped(m_leave, dtMs, kLeaveMs);
        if (m_leave >= 1)
            m_phase = Phase::gone;
        break;
    case Phase::gone:
        break;
    }
}

void ToastMotion::dismiss()
{
    if (m_phase == Phase::leaving || m_phase == Phase::gone)
        return;
    // A toast closed while still coming in leaves from where it is: the entry stops, the exit
    // fades and slides on top of it.
    m_phase = Phase::leaving;
}

void ToastMotion::settle()
{
    m_move = 1;
    m_y = m_toY;
    if (m_phase == Phase::entering) {
        m_enter = 1;
        m_phase = Phase::shown;
    } else if (m_phase == Phase::leaving) {
        m_leave = 1;
        m_phase = Phase::gone;
    }
}

void ToastMotion::setTargetY(qreal y, bool animate)
{
    // The first placement, or a call without animation, jumps straight to `y`.
    if (!m_placed || !animate) {
        m_placed = true;
        m_fromY = m_toY = m_y = y;
        m_move = 1;
        return;
    }
    // Adding 1 lets the comparison work near zero, where qFuzzyCompare alone would fail.
    if (qFuzzyCompare(y + 1, m_toY + 1))
        return;
    // Starting from the current y lets a new target taken in mid-move continue without a jump.
    m_fromY = m_y;
    m_toY = y;
    m_move = 0;
}

bool ToastMotion::isAnimating() const
{
    return m_move < 1 || m_phase == Phase::entering || m_phase == Phase::leaving;
}

qreal ToastMotion::remaining() const
{
    // Runs from 1 at the start to 0 when the display time is used up.
    return 1 - m_elapsedMs / m_displayMs;
}

qreal ToastMotion::opacity() const
{
    // For example, a half-finished entry gives 1 − 0.5³ = 0.875.
    return easeOutCubic(m_enter) * (1 - easeInCubic(m_leave));
}

qreal ToastMotion::slide() const
{
    // This is 1 before the entry, 0 while shown, and rises during the exit. For example, a
    // half-finished exit gives 0.125.
    return 1 - easeOutCubic(m_enter) + easeInCubic(m_leave);
}
