#include "ui/screens/project/project_board_moves.h"

bool moveTask(QList<ProjectColumnData> &columns, const ProjectTaskPtr &task, const QString &target)
{
    auto from = std::find_if(columns.begin(), columns.end(), [&](const ProjectColumnData &c) {
        return c.tasks.contains(task); // compares the pointers: identity, not fields
    });
    if (from == columns.end() || from->title == target)
        return false;
    auto to = std::find_if(columns.begin(), columns.end(),
                           [&](const ProjectColumnData &c) { return c.title == target; });
    if (to == columns.end())
        return false;
    from->tasks.removeOne(task);
    to->tasks.append(task);
    return true;
}
