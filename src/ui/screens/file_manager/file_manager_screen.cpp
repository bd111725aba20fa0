/*
 * Puts the file manager content in a margin-free page. On every resize and show it passes that
 * content the screen type for the page's own width and the current window width.
 */
#include "ui/screens/file_manager/file_manager_screen.h"

#include "core/app_routes.h"
#include "ui/screens/file_manager/file_manager_screen_widget.h"

#include <QEvent>
#include <QVBoxLayout>

FileManagerScreen::FileManagerScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(FileManagerRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_inside = new FileManagerScreenWidget(screenTypeOf(width()), this);
    layout->addWidget(m_inside);
}

bool FileManagerScreen::event(QEvent *event)
{
    // The base handler runs first, so width() already holds the new size when it is read below.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        m_inside->setScreenType(screenTypeOf(width()));
        m_inside->setWindowWidth(window()->width());
    }
    return handled;
}
