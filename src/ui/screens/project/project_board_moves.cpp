/*
 * Locates and moves tasks in the board's column lists by pointer identity. Two records with equal
 * fields are still different tasks here. Both move functions locate the task with placeOf first
 * and change the list only when every check passes.
 */
#include "ui/screens/project/project_board_moves.h"

TaskPlace placeOf(const QList<ProjectColumnData> &columns, const ProjectTaskPtr &task)
{
    for (int c = 0; c < columns.size(); ++c) {
        const int row = int(columns[c].tasks.indexOf(task)); // pointers: identity, not fields
        if (row >= 0)
            return {c, row};
    }
    return {};
}

bool moveTask(QList<ProjectColumnData> &columns, const ProjectTaskPtr &task, const QString &target)
{
    const TaskPlace from = placeOf(columns, task);
    // A task already in the target column is left where it is, not moved to its end.
    if (from.column < 0 || columns[from.column].title == target)
        return false;
    auto to = std::find_if(columns.begin(), columns.end(),
                           [&](const ProjectColumnData &c) { return c.title == target; });
    if (to == columns.end())
        return false;
    // The task is removed from its column before it is appended to the first column with the
    // target title.
    columns[from.column].tasks.removeAt(from.row);
    to->tasks.append(task);
    return true;
}

bool moveTaskWithin(QList<ProjectColumnData> &columns, const ProjectTaskPtr &task, int delta)
{
    const TaskPlace from = placeOf(columns, task);
    if (from.column < 0 || delta == 0)
        return false;
    QList<ProjectTaskPtr> &tasks = columns[from.column].tasks;
    const qsizetype to = qsizetype(from.row) + delta;
    if (to < 0 || to >= tasks.size())
        return false;
    // QList::move shifts the tasks in between; a task at row 2 with delta −1 ends at row 1 and the
    // former row 1 moves to row 2.
    tasks.move(from.row, to);
    return true;
}
