#pragma once

#include <QEasingCurve>
#include <functional>

// A number that moves toward a target over a duration, read at paint time. It owns no timer:
// the shared AnimationDriver steps it and calls onFrame (typically QWidget::update) each frame.
class ValueAnimator
{
public:
    explicit ValueAnimator(double value = 0.0, std::function<void()> onFrame = {});
    ~ValueAnimator();
    ValueAnimator(const ValueAnimator &) = delete;
    ValueAnimator &operator=(const ValueAnimator &) = delete;

    void setOnFrame(std::function<void()> onFrame) { m_onFrame = std::move(onFrame); }
    // Called once when a run reaches its target.
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }

    double value() const { return m_value; }
    double target() const { return m_to; }
    bool isRunning() const { return m_running; }

    // Moves from the current value to `target` in `durationMs`; 0 jumps at once.
    void animateTo(double target, int durationMs,
                   QEasingCurve::Type easing = QEasingCurve::OutCubic);
    // Runs from `from` to `to` (restarts a running animation).
    void run(double from, double to, int durationMs,
             QEasingCurve::Type easing = QEasingCurve::OutCubic);
    // Jumps to a value and stops.
    void setValue(double value);
    void stop();

private:
    friend class AnimationDriver;
    // Advances to time `now`; returns false when the run has ended.
    bool step(qint64 now);

    double m_value;
    double m_from = 0.0;
    double m_to = 0.0;
    qint64 m_start = 0;
    int m_duration = 0;
    QEasingCurve m_easing;
    bool m_running = false;
    std::function<void()> m_onFrame;
    std::function<void()> m_onFinished;
};
