#pragma once

#include "ui/screens/project/project_records.h"

// Moves `task` (this very record) to the end of the first column titled `target`. Nothing
// happens when no column holds the task, when it already lies in the target column, or when
// no column has that title. Returns whether the task moved.
bool moveTask(QList<ProjectColumnData> &columns, const ProjectTaskPtr &task, const QString &target);

// Moves `task` `delta` places up (negative) or down (positive) within its own column. Nothing
// happens when no column holds the task or when the place would lie outside its column.
// Returns whether the task moved.
bool moveTaskWithin(QList<ProjectColumnData> &columns, const ProjectTaskPtr &task, int delta);

// Where a task lies: its column's index and its place in that column; -1 and -1 when no column
// holds this very record.
struct TaskPlace
{
    int column = -1;
    int row = -1;
};
TaskPlace placeOf(const QList<ProjectColumnData> &columns, const ProjectTaskPtr &task);
