#pragma once

#include "ui/screens/project/project_records.h"
#include "ui/screens/project/task_card.h"

#include <QWidget>

class ProjectColumn;
class QScrollArea;

// The project board: the four task columns side by side in a horizontally scrolling row,
// separated by vertical dividers, (available height − 120) high. A task moves to another column
// when it is dropped there or moved there with the keyboard (to the end, as a drop puts it), and
// up or down its column with the keyboard; the move lasts while the page is shown. After a
// keyboard move the focus stays on the task and assistive technology is told where it went.
// The arrow keys alone move the focus between cards: up and down a column, and sideways to the
// card at the same place (or the last one) of the nearest column that has cards.
class ProjectBoardScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectBoardScreen(int availableHeight, QWidget *parent = nullptr);

    void setAvailableHeight(int availableHeight);
    const QList<ProjectColumnData> &columns() const { return m_columns; }
    QList<ProjectColumn *> columnWidgets() const { return m_columnWidgets; }
    ProjectColumn *columnWidget(const QString &title) const;

    // A task dropped on the column titled `target`: it moves there, to the end, unless it is
    // already there.
    void _onTaskDropped(const ProjectTaskPtr &task, const QString &target);

private:
    static QList<ProjectColumnData> _initializeColumns();
    void moveByKeyboard(const ProjectTaskPtr &task, CardStep step);
    void stepFocus(const ProjectTaskPtr &task, CardStep step);
    void showColumns();

    QList<ProjectColumnData> m_columns;
    QList<ProjectColumn *> m_columnWidgets;
    QScrollArea *m_scroll;
};
