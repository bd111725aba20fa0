#pragma once

#include <QWidget>

class ProjectGridWidget;
class ProjectPage;

// The project grid page: it measures the height it is given and sizes the grid by it.
class ProjectGridViewScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectGridViewScreen(QWidget *parent = nullptr);

    ProjectGridWidget *grid() const { return m_grid; }
    ProjectPage *page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ProjectGridWidget *m_grid;
    ProjectPage *m_page;
};
