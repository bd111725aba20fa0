#pragma once

#include <QtGlobal>

// The timeline of one toast: slide and fade in, count down its display time (paused while
// hovered), slide and fade out; plus the vertical glide when the stack re-flows. Plain values
// advanced by the overlay's single animation timer.
class ToastMotion
{
public:
    enum class Phase { entering, shown, leaving, gone };

    static constexpr qreal kEnterMs = 280;
    static constexpr qreal kLeaveMs = 220;
    static constexpr qreal kMoveMs = 260;

    explicit ToastMotion(qreal displayMs);

    void advance(qreal dtMs);
    void dismiss();
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }
    // Jumps to the end of the running animations (the countdown keeps its place).
    void settle();

    void setTargetY(qreal y, bool animate);
    qreal y() const { return m_y; }
    qreal targetY() const { return m_toY; }

    Phase phase() const { return m_phase; }
    bool isAnimating() const;
    qreal displayMs() const { return m_displayMs; }
    qreal elapsedMs() const { return m_elapsedMs; }
    // Share of the display time still left, 1 down to 0.
    qreal remaining() const;
    qreal opacity() const;
    // How far the card sits out from its slot toward the screen edge, 0 to 1.
    qreal slide() const;

private:
    qreal m_displayMs;
    qreal m_elapsedMs = 0;
    qreal m_enter = 0;
    qreal m_leave = 0;
    Phase m_phase = Phase::entering;
    bool m_paused = false;
    bool m_placed = false;
    qreal m_fromY = 0;
    qreal m_toY = 0;
    qreal m_y = 0;
    qreal m_move = 1;
};
