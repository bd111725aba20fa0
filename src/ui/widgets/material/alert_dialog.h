#pragma once

#include "ui/style/value_animator.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

// A Material dialog shown inside a window: a scrim over the window and a surface in the theme's
// dialog colour, radius and elevation with a title, content and text-button actions. The
// result is the chosen action's index, or -1 when the dialog is dismissed (Esc, a tap on the
// scrim). Keyboard focus stays inside while it is open. The scrim and the surface fade in when
// it opens and fade out when it closes (on the shared AnimationDriver); the result is delivered
// once the fade-out has ended, and the actions and Esc work while either fade runs.
class AlertDialog : public QWidget
{
    Q_OBJECT

public:
    // Whose theme the surface follows: the dialog theme or a picker's own.
    enum class Surface { dialog, datePicker, timePicker };

    // Opens over the window of `anchor` and calls `done` with the result when it closes.
    static AlertDialog *open(QWidget *anchor, const QString &title, const QString &content,
                             const QStringList &actions, std::function<void(int)> done = {});

    QString title() const { return m_title; }
    QList<QPushButton *> actionButtons() const { return m_actions; }
    // Extra content under the text (pickers put their controls here).
    void addContentWidget(QWidget *widget);
    // A control at the start of the action row (a picker's mode switch).
    void addLeadingWidget(QWidget *widget);
    QWidget *surface() const { return m_surface; }
    void setSurfaceKind(Surface kind);
    Surface surfaceKind() const { return m_kind; }

    // Closes with `result`: fades out, hides and then emits finished(result). An action (result
    // 0 or more) that the guard refuses keeps the dialog open; dismissing always closes it.
    // Calls after the first accepted one (while the dialog fades out) have no effect.
    void finish(int result);
    bool isClosing() const { return m_finished; }
    // How far the scrim and the surface are faded in: 0 invisible, 1 fully shown.
    double opacity() const { return m_shown.value(); }
    void setActionGuard(std::function<bool(int)> guard) { m_guard = std::move(guard); }

signals:
    void finished(int result);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AlertDialog(QWidget *window, const QString &title, const QString &content,
                const QStringList &actions);
    void place();
    // Applies the fade to the scrim and the surface (the surface fades through an opacity
    // effect that is removed once the dialog is fully shown).
    void applyOpacity();
    void fadeEnded();

    QString m_title;
    QWidget *m_surface;
    QVBoxLayout *m_content;
    QHBoxLayout *m_actionRow;
    QList<QPushButton *> m_actions;
    Surface m_kind = Surface::dialog;
    bool m_finished = false;
    bool m_delivered = false;
    int m_result = -1;
    ValueAnimator m_shown;
    std::function<bool(int)> m_guard;
};
