/*
 * Hosts the board inside a ProjectPage. On every resize it passes the page padding and its own
 * height to them.
 */
#include "ui/screens/project/project_screen.h"

#include "core/app_routes.h"
#include "ui/screens/project/project_board_screen.h"
#include "ui/screens/project/project_page.h"
#include "ui/widgets/responsive/page_padding.h"

#include <QVBoxLayout>

ProjectScreen::ProjectScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(ProjectRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The height read here comes before any layout has run. resizeEvent passes the real height
    // later.
    m_board = new ProjectBoardScreen(height());
    m_page = new ProjectPage(m_board, this);
    layout->addWidget(m_page);
}

void ProjectScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_page->setPagePadding(PagePadding::of(this));
    m_board->setAvailableHeight(height());
}
