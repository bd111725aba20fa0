#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The records of the project pages. A task is one record shared by pointer: two tasks are the
// same task only when they are the same record, whatever their fields.

struct Assignee
{
    QString avatar; // picture name, e.g. "avatars/avatar-1"
};

struct ProjectTask
{
    QString title;
    QString dueDate; // already formatted, e.g. "25 May, 2025"
    std::optional<QString> coverImage;
    QList<Assignee> assignees;
    QString tag;
    QColor tagColor;
    std::optional<double> progress; // 0 to 1
};
using ProjectTaskPtr = std::shared_ptr<const ProjectTask>;

struct ProjectColumnData
{
    QString title;
    QList<ProjectTaskPtr> tasks;
};

struct ProjectGridItem
{
    QString title;
    QString updateNote;
    QString status;
    QColor statusColor;
    int tasksDone = 0;
    int tasksTotal = 0;
    int files = 0;
    int comments = 0;
    QString dueDate;
    QList<Assignee> assignees;
    double progress = 0;
    QString icon; // outlined Material icon
    QColor iconColor;
};

// Avatars 1 to 9 by number.
QList<Assignee> avatars(const QList<int> &numbers);
// The percentage shown for a progress: 100 × progress, truncated.
int progressPercent(double progress);
// Height of a page's component: the available height less 120, never below zero.
int componentHeight(int availableHeight);
