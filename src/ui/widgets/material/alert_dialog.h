#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

// A Material dialog shown inside a window: a scrim over the window and a surface in the theme's
// dialog colour, radius and elevation with a title, content and text-button actions. The
// result is the chosen action's index, or -1 when the dialog is dismissed (Esc, a tap on the
// scrim). Keyboard focus stays inside while it is open.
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

    // Closes with `result`. An action (result 0 or more) that the guard refuses keeps the
    // dialog open; dismissing always closes it.
    void finish(int result);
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

    QString m_title;
    QWidget *m_surface;
    QVBoxLayout *m_content;
    QHBoxLayout *m_actionRow;
    QList<QPushButton *> m_actions;
    Surface m_kind = Surface::dialog;
    bool m_finished = false;
    std::function<bool(int)> m_guard;
};
