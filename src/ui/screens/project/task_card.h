#pragma once

#include "ui/screens/project/project_records.h"

#include <QWidget>

class QDrag;

// A task of the board: tag and "more" icon, title, optional cover picture and progress, the
// assignees and the due date, on a surface-coloured card (radius 12). Pressing and moving drags
// it: a 300-wide copy follows the pointer, held where the card was grabbed, while the card
// stays in place at half opacity. With the keyboard, Ctrl+Left and Ctrl+Right ask to move the
// task to the column on that side.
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

signals:
    // -1: towards the column before, +1: the column after (in reading order).
    void moveRequested(const ProjectTaskPtr &task, int direction);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *_buildTag();
    QWidget *_buildProgressBar();
    QWidget *_buildAssigneeAvatars();

    ProjectTaskPtr m_task;
    QPoint m_pressPos;
    bool m_pressed = false;
    bool m_dragging = false;
};
