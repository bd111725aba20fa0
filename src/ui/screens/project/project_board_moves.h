#pragma once

#include "ui/screens/project/project_records.h"

// Moves `task` (this very record) to the end of the first column titled `target`. Nothing
// happens when no column holds the task, when it already lies in the target column, or when
// no column has that title. Returns whether the task moved.
bool moveTask(QList<ProjectColumnData> &columns, const ProjectTaskPtr &task, const QString &target);
