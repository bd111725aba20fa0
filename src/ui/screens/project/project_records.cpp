#include "ui/screens/project/project_records.h"

#include <algorithm>

QList<Assignee> avatars(const QList<int> &numbers)
{
    QList<Assignee> list;
    for (int n : numbers)
        list << Assignee {QStringLiteral("avatars/avatar-%1").arg(n)};
    return list;
}

int progressPercent(double progress)
{
    return int(100 * progress);
}

int componentHeight(int availableHeight)
{
    // A window lower than the page's own furniture leaves the component no room, not less.
    return std::max(0, availableHeight - 120);
}
