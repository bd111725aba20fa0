#pragma once

#include "ui/screens/project/project_records.h"

#include <QMimeData>

// What a dragged task card carries: the task record itself (so a drop moves that very task)
// under a MIME type of its own; drops of anything else are refused.
class TaskMimeData : public QMimeData
{
    Q_OBJECT

public:
    static constexpr char kMimeType[] = "application/x-quillary-project-task";

    explicit TaskMimeData(ProjectTaskPtr task);

    ProjectTaskPtr task() const { return m_task; }
    // The task a drag carries; null for anything but a task card's drag.
    static ProjectTaskPtr taskOf(const QMimeData *mime);

private:
    ProjectTaskPtr m_task;
};
