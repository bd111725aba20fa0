#pragma once

#include "ui/screens/project/project_records.h"

#include <QWidget>

class Pager;
class ProjectGridCard;
class QScrollArea;

// The project grid: the eight project cards in a scrolling grid above a five-page pager, in a
// box (available height − 120) high. The pager only moves its highlighted number; the grid
// always shows every project. Tab goes through the cards (the grid scrolls to the focused one)
// rather than stopping on the grid itself; assistive technology meets them as a list.
class ProjectGridWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 5;

    explicit ProjectGridWidget(int availableHeight, QWidget *parent = nullptr);

    void setAvailableHeight(int availableHeight);
    const QList<ProjectGridItem> &projects() const { return m_projects; }
    QList<ProjectGridCard *> cards() const { return m_cards; }
    Pager *pager() const { return m_pager; }
    QScrollArea *gridArea() const { return m_scroll; }

private:
    static QList<ProjectGridItem> initialProjects();
    Pager *_buildPagination();

    QList<ProjectGridItem> m_projects;
    QList<ProjectGridCard *> m_cards;
    QScrollArea *m_scroll;
    Pager *m_pager;
};
