/*
 * Builds the file manager content from a side menu, a header and a padded scroll area that holds
 * the folder grid above the file table. The owning page drives it through two calls. setScreenType
 * shows the fixed side menu only on desktop. setWindowWidth shows or hides the header's menu
 * button and closes an open drawer once that button is hidden. The drawer is a second SideMenu,
 * created the first time it is opened.
 */
#include "ui/screens/file_manager/file_manager_screen_widget.h"

#include "ui/screens/file_manager/file_grid.h"
#include "ui/screens/file_manager/file_list.h"
#include "ui/screens/file_manager/file_manger_header.h"
#include "ui/screens/file_manager/side_menu.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kPadding = 16;
}

FileManagerScreenWidget::FileManagerScreenWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_screenType(screenType)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sideMenu = new SideMenu(this);
    m_sideMenu->setVisible(screenType == ScreenType::desktop);
    row->addWidget(m_sideMenu);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    m_header = new FileMangerHeader(this);
    column->addWidget(m_header);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Filemanager Key"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // No horizontal scroll bar is ever shown, and the resizable widget follows the viewport's
    // size, so only vertical scrolling happens here.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kPadding);
    m_grid = new FileGrid(content);
    m_list = new FileList(content);
    stack->addWidget(m_grid);
    stack->addWidget(m_list);
    stack->addStretch(1);
    m_scroll->setWidget(content);
    content->setAutoFillBackground(false); // setWidget turns it on: keep the page's surface
    auto *padded = new QVBoxLayout;
    padded->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    padded->addWidget(m_scroll);
    column->addLayout(padded, 1);
    row->addLayout(column, 1);

    connect(m_header, &FileMangerHeader::menuRequested, this, &FileManagerScreenWidget::openDrawer);
    // Sets the menu button from the window as it is during construction; the page calls
    // setWindowWidth again on each resize and show, once the window has its real size.
    setWindowWidth(window()->width());
}

void FileManagerScreenWidget::setScreenType(ScreenType screenType)
{
    // A repeated type returns early, so the side menu's visibility changes only on a real switch.
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    m_sideMenu->setVisible(screenType == ScreenType::desktop);
}

void FileManagerScreenWidget::setWindowWidth(int windowWidth)
{
    const bool shown = showsMenuButton(windowWidth);
    m_header->setMenuButtonShown(shown);
    // For example, a window widened to 801 hides the button, so an open drawer is closed rather
    // than left with no button to reach it.
    if (!shown && m_drawer && m_drawer->isOpen())
        m_drawer->closeDrawer();
}

SideMenu *FileManagerScreenWidget::drawerMenu() const
{
    return m_drawer;
}

void FileManagerScreenWidget::openDrawer()
{
    // m_drawer is a QPointer, so it reads null after the drawer is destroyed, and the next open
    // then builds a new one.
    if (!m_drawer)
        m_drawer = new SideMenu(this);
    m_drawer->openOver(this);
}
