#pragma once

#include "ui/screens/project/project_records.h"

#include <QWidget>
#include <optional>

class QDrag;

// A step of the keyboard on the board, in reading order: to the column before or after, or to
// the place above or below in the same column.
enum class CardStep { previousColumn, nextColumn, up, down };

// A task of the board: tag and "more" icon, title, optional cover picture and progress, the
// assignees and the due date, on a surface-coloured card (radius 12). Pressing and moving drags
// it: a 300-wide copy follows the pointer, held where the card was grabbed, while the card
// stays in place at half opacity. With the keyboard, Ctrl and an arrow ask to move the task
// (left and right to the column on that side of the screen, up and down within its column);
// an arrow alone asks to move the focus the same way. Its tooltip shows these shortcuts.
// Assistive technology meets a list item named by the title, described by the tag, progress,
// due date and assignees, with one action per move it can make.
class TaskCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDragWidth = 300;

    explicit TaskCard(ProjectTaskPtr task, QWidget *parent = nullptr);

    const ProjectTaskPtr &task() const { return m_task; }
    bool isDragging() const { return m_dragging; }
    // The drag a press-and-move starts (tests inspect it).
    QDrag *createDrag(const QPoint &grabbedAt);

    // The moves the board allows from where the card lies (assistive technology offers these).
    void setPossibleMoves(const QList<CardStep> &steps) { m_possibleMoves = steps; }
    const QList<CardStep> &possibleMoves() const { return m_possibleMoves; }
    void requestMove(CardStep step) { emit moveRequested(m_task, step); }
    // Tells assistive technology where the task has just gone ("Moved to In Progress, 4 of 4"):
    // the text leads the card's description until the card loses the focus.
    void announceMove(const QString &text);

    // The key sequence of a move in a layout of `direction` ("Ctrl+Left").
    static QString shortcutText(CardStep step, Qt::LayoutDirection direction);
    // The step an arrow key means in a layout of `direction`.
    static std::optional<CardStep> stepOf(int key, Qt::LayoutDirection direction);

signals:
    void moveRequested(const ProjectTaskPtr &task, CardStep step);
    void focusStepRequested(const ProjectTaskPtr &task, CardStep step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *_buildTag();
    QWidget *_buildProgressBar();
    QWidget *_buildAssigneeAvatars();
    void retranslate();
    QString details() const;

    ProjectTaskPtr m_task;
    QList<CardStep> m_possibleMoves;
    QString m_announcement;
    QPoint m_pressPos;
    bool m_pressed = false;
    bool m_dragging = false;
};
