#pragma once

#include "ui/screens/project/project_records.h"

#include <QWidget>

// Round assignee avatars (radius 15) overlapping from the start edge, the i-th placed `step` × i
// from it; `slot` × count wide (at least wide enough for the last avatar), 30 high.
class AvatarStack : public QWidget
{
    Q_OBJECT

public:
    AvatarStack(const QList<Assignee> &assignees, int step, int slot, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Assignee> m_assignees;
    int m_step;
    int m_slot;
};
