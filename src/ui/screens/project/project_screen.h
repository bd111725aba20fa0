#pragma once

#include <QWidget>

class ProjectBoardScreen;
class ProjectPage;

// The project board page: it measures the height it is given and sizes the board by it.
class ProjectScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectScreen(QWidget *parent = nullptr);

    ProjectBoardScreen *board() const { return m_board; }
    ProjectPage *page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ProjectBoardScreen *m_board;
    ProjectPage *m_page;
};
