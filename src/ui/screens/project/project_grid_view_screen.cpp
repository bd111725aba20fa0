/*
 * Hosts the project grid inside a ProjectPage and keeps both in step with its own size: each
 * resize updates the page padding from PagePadding and hands the new height to the grid.
 */
#include "ui/screens/project/project_grid_view_screen.h"

#include "core/app_routes.h"
#include "ui/screens/project/project_grid_widget.h"
#include "ui/screens/project/project_page.h"
#include "ui/widgets/responsive/page_padding.h"

#include <QVBoxLayout>

ProjectGridViewScreen::ProjectGridViewScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(ProjectGridViewRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Built from whatever height the widget has at construction; resizeEvent passes the real
    // height once the page is laid out.
    m_grid = new ProjectGridWidget(height());
    m_page = new ProjectPage(m_grid, this);
    layout->addWidget(m_page);
}

void ProjectGridViewScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_page->setPagePadding(PagePadding::of(this));
    m_grid->setAvailableHeight(height());
}
