#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QList>
#include <QObject>

class ValueAnimator;

// Drives every running ValueAnimator from one timer at the display rate. The timer runs only
// while at least one animator is running. Tests can switch to a manual clock and step it.
class AnimationDriver : public QObject
{
public:
    static AnimationDriver &instance();

    // The driver's clock in milliseconds (monotonic, or the manual clock).
    qint64 now() const;

    // Manual clock for tests: the timer stops and time moves only through advance().
    void setManualClock(bool manual);
    bool isManualClock() const { return m_manual; }
    // Moves the manual clock forward and runs one frame.
    void advance(int ms);

    bool isActive() const { return !m_running.isEmpty(); }

    static constexpr int kFrameMs = 16;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    friend class ValueAnimator;
    AnimationDriver();
    void start(ValueAnimator *animator);
    void stop(ValueAnimator *animator);
    void tick();

    QBasicTimer m_timer;
    QElapsedTimer m_clock;
    QList<ValueAnimator *> m_running;
    qint64 m_manualNow = 0;
    bool m_manual = false;
    bool m_ticking = false;
};
