#pragma once

#include "ui/screens/project/project_records.h"
#include "ui/screens/project/task_card.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class ThemedLabel;
class QToolButton;
class QVBoxLayout;

// One column of the board, 300 wide: its title with the number of its tasks ("To Do (3)") and
// an add button, over a scrolling list of its task cards. It takes task drops: while a dragged
// task hovers over it, its background turns the primary colour at 10 %; a drop calls `onDrop`
// with the task and the column's title. Assistive technology meets the cards in a list named
// like the header, and the add button named by what it adds to; Tab goes from the add button
// through the cards in their order.
class ProjectColumn : public QWidget
{
    Q_OBJECT

public:
    using DropCallback = std::function<void(const ProjectTaskPtr &task, const QString &title)>;
    static constexpr int kWidth = 300;

    ProjectColumn(const ProjectColumnData &data, DropCallback onDrop, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    // Shows the column's tasks anew (after a move).
    void setTasks(const QList<ProjectTaskPtr> &tasks);
    QList<TaskCard *> cards() const { return m_cards; }
    TaskCard *cardOf(const ProjectTaskPtr &task) const;
    QString headerText() const;
    bool isHighlighted() const { return m_highlighted; }
    QToolButton *addButton() const { return m_add; }
    // Whether a column lies before and after this one (the moves its cards offer).
    void setNeighbours(bool before, bool after);
    // Focuses `card` by keyboard and scrolls it into view wherever it is hidden.
    void focusCard(TaskCard *card);

signals:
    void moveRequested(const ProjectTaskPtr &task, CardStep step);
    void focusStepRequested(const ProjectTaskPtr &task, CardStep step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setHighlighted(bool highlighted);
    void retranslate();
    void updatePossibleMoves();

    QString m_title;
    DropCallback m_onDrop;
    ThemedLabel *m_header;
    QToolButton *m_add;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QList<TaskCard *> m_cards;
    bool m_highlighted = false;
    bool m_hasBefore = false;
    bool m_hasAfter = false;
};
