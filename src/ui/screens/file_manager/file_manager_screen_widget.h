#pragma once

#include "core/screen_type.h"

#include <QPointer>
#include <QWidget>

class FileGrid;
class FileList;
class FileMangerHeader;
class QScrollArea;
class SideMenu;

// The file manager's content: on desktop the side menu stands at the start, always visible;
// beside it a column of the header and, padded 16, the scroll area ("Filemanager Key") with the
// folder grid, a gap of 16 and the file table. In a window 800 wide or narrower the header's
// menu button opens the side menu as a drawer over the page.
class FileManagerScreenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileManagerScreenWidget(ScreenType screenType, QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType screenType);
    // The width of the window the page is shown in: it decides the header's menu button.
    void setWindowWidth(int windowWidth);

    // Whether a window of `windowWidth` shows the menu button.
    static bool showsMenuButton(int windowWidth) { return windowWidth <= kMenuButtonWindow; }
    static constexpr int kMenuButtonWindow = 800;

    SideMenu *sideMenu() const { return m_sideMenu; }
    // The drawer's menu (null until the drawer was first opened).
    SideMenu *drawerMenu() const;
    FileMangerHeader *header() const { return m_header; }
    QScrollArea *scrollArea() const { return m_scroll; }
    FileGrid *grid() const { return m_grid; }
    FileList *fileList() const { return m_list; }

    void openDrawer();

private:
    ScreenType m_screenType;
    SideMenu *m_sideMenu;
    QPointer<SideMenu> m_drawer;
    FileMangerHeader *m_header;
    QScrollArea *m_scroll;
    FileGrid *m_grid;
    FileList *m_list;
};
