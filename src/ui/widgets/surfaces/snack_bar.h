#pragma once

#include "ui/style/value_animator.h"

#include <QWidget>

class QAbstractButton;
class QLabel;

// A Material snack bar at the bottom of a window: a short message and an optional action, in the
// snack bar theme's colours, elevation and radius. Floating snack bars keep 16 from the window's
// edges (at most 640 wide); fixed ones span the width. Shown for 4 seconds on the animation
// clock, then it slides away; the action closes it at once. A window shows one at a time: a new
// one replaces the one shown.
class SnackBar : public QWidget
{
    Q_OBJECT

public:
    enum class Behavior { floating, fixed };

    // Shows a snack bar over the window of `anchor`.
    static SnackBar *showOn(QWidget *anchor, const QString &text, const QString &action = {},
                            Behavior behavior = Behavior::floating);
    // The snack bar shown on `window` (not yet closing), or null.
    static SnackBar *of(const QWidget *window);

    QString text() const;
    QAbstractButton *actionButton() const { return m_action; }
    Behavior behavior() const { return m_behavior; }
    bool isClosing() const { return m_closing; }
    // Starts closing.
    void dismiss();

    static constexpr int kDurationMs = 4000;
    static constexpr int kFadeMs = 150;
    static constexpr int kMargin = 16;
    static constexpr int kMaxWidth = 640;

signals:
    void actionTriggered();
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SnackBar(QWidget *window, const QString &text, const QString &action, Behavior behavior);
    void place();
    void applyTheme();

    Behavior m_behavior;
    QLabel *m_label;
    QAbstractButton *m_action = nullptr;
    ValueAnimator m_shown;
    ValueAnimator m_life;
    bool m_closing = false;
};
