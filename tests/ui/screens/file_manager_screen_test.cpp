// The file manager page: folder grid columns by window width, the side menu at the start or as
// a drawer by page and window width, the recent files table's rows, the drop-downs that keep
// their first entry, and the page clear of a bar lying over its top.

#include "model/file_manager_entries.h"
#include "tests/ui/screens/screen_test_support.h"
#include "tests/ui/test_support.h"
#include "ui/screens/file_manager/file_grid.h"
#include "ui/screens/file_manager/file_list.h"
#include "ui/screens/file_manager/file_manager_screen.h"
#include "ui/screens/file_manager/file_manager_screen_widget.h"
#include "ui/screens/file_manager/file_manger_header.h"
#include "ui/screens/file_manager/folder_card.h"
#include "ui/screens/file_manager/side_menu.h"
#include "ui/shell/body_top_inset.h"
#include "ui/widgets/material/elided_label.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/surfaces/material_list_tile.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/table_data_source.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

class FileManagerPage : public ScreenTest
{
protected:
    // Opens the page beside a stand-in for the frame's side menu `menuWidth` wide, so the page is
    // narrower than the window as it is in the dashboard frame.
    FileManagerScreenWidget *openPage(QSize window, int menuWidth = 0)
    {
        auto *frame = new QWidget;
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        if (menuWidth > 0) {
            auto *menu = new QWidget(frame);
            menu->setFixedWidth(menuWidth);
            row->addWidget(menu);
        }
        screen = new FileManagerScreen(frame);
        row->addWidget(screen, 1);
        host(frame, window);
        UiTest::pump(20);
        return screen->inside();
    }
    FileManagerScreen *screen = nullptr;
};

TEST_F(FileManagerPage, FolderGridColumnsFollowTheWindowWidth)
{
    const std::pair<int, int> cases[]
        = {{390, 1}, {599, 1}, {600, 2}, {899, 2}, {900, 3}, {1440, 3}, {2799, 3}, {2800, 4}};
    for (const auto &[window, columns] : cases) {
        EXPECT_EQ(FileGrid::columnsFor(window), columns) << window;
        FileGrid *grid = openPage({window, 900})->grid();
        const QList<FolderCard *> cards = grid->folderCards();
        ASSERT_EQ(cards.size(), 8);
        // The last card of the first row shares its top; the next card starts the second row.
        const int firstTop = cards[0]->geometry().top();
        EXPECT_EQ(cards[columns - 1]->geometry().top(), firstTop) << window;
        EXPECT_GT(cards[columns]->geometry().top(), cards[0]->geometry().bottom()) << window;
        if (columns > 1) {
            // The last column ends at the grid's end (within rounding).
            EXPECT_NEAR(cards[columns - 1]->geometry().right(), grid->width() - 1, 1) << window;
            EXPECT_NEAR(cards[1]->geometry().left() - cards[0]->geometry().right() - 1,
                        FileGrid::kSpacing, 1)
                << window;
        }
        EXPECT_NEAR(double(cards[0]->width()) / cards[0]->height(), FileGrid::kAspectRatio, 0.05)
            << window;
        // The grid takes its full height: every card lies inside it.
        EXPECT_LE(cards.last()->geometry().bottom(), grid->height()) << window;
    }
}

TEST_F(FileManagerPage, SideMenuStandsAtTheStartOnDesktopAndOpensAsADrawerInNarrowWindows)
{
    struct Case
    {
        int window;
        int frameMenu;
        bool sideMenu;
        bool menuButton;
    };
    const Case cases[] = {
        {1440, 280, true, false},  {1280, 280, true, false}, // page 1000: desktop
        {1279, 280, false, false}, // page 999 in a window over 800: neither
        {900, 66, false, false},   {801, 66, false, false},  {800, 66, false, true},
        {700, 66, false, true},    {390, 0, false, true},
    };
    for (const Case &c : cases) {
        FileManagerScreenWidget *page = openPage({c.window, 900}, c.frameMenu);
        EXPECT_EQ(page->sideMenu()->isVisible(), c.sideMenu) << c.window;
        EXPECT_EQ(page->header()->menuButton()->isVisible(), c.menuButton) << c.window;
        EXPECT_EQ(page->drawerMenu(), nullptr) << c.window;
        if (c.sideMenu) {
            EXPECT_EQ(page->sideMenu()->geometry().left(), 0) << c.window;
            EXPECT_LE(page->sideMenu()->geometry().right(), page->scrollArea()->x()) << c.window;
        }
    }

    // The menu button opens the side menu as a drawer; a window wider than 800 closes it.
    FileManagerScreenWidget *page = openPage({800, 900}, 66);
    page->header()->menuButton()->click();
    settle(400);
    ASSERT_NE(page->drawerMenu(), nullptr);
    EXPECT_TRUE(page->drawerMenu()->isOpen());
    EXPECT_EQ(page->drawerMenu()->uploadButton()->text(), QStringLiteral("Upload Files"));
    resizeWindow({1440, 900});
    settle(400);
    EXPECT_FALSE(page->drawerMenu()->isOpen());
    EXPECT_TRUE(page->sideMenu()->isVisible());
}

TEST_F(FileManagerPage, SideMenuListsLocationsThenCategories)
{
    SideMenu *menu = openPage({1440, 900}, 280)->sideMenu();
    QStringList titles;
    for (const MaterialListTile *entry : menu->entries())
        titles << entry->title();
    EXPECT_EQ(titles,
              QStringList({"My Files", "Shared with Me", "Recent", "Favourites", "Downloads",
                           "Trash", "Work", "Projects", "Media", "Documents"}));
    // The entries read top to bottom in that order, below the upload button.
    int previous = menu->uploadButton()->mapTo(menu, QPoint(0, 0)).y();
    for (const MaterialListTile *entry : menu->entries()) {
        const int top = entry->mapTo(menu, QPoint(0, 0)).y();
        EXPECT_GT(top, previous) << entry->title().toStdString();
        previous = top;
    }
}

TEST_F(FileManagerPage, RecentFilesTableShowsEveryFileInOrder)
{
    FileList *list = openPage({1440, 900}, 280)->fileList();
    TableDataSource *source = list->dataSource();
    QStringList headings;
    for (const TableColumn &column : source->columns())
        headings << column.label;
    EXPECT_EQ(headings,
              QStringList({"NAME", "TYPE", "MODIFIED", "OWNER", "SHARED WITH", "ACTION"}));

    struct Row
    {
        const char *name;
        const char *type;
        const char *modified;
        QList<int> sharedWith;
    };
    const Row rows[] = {
        {"Project Overview Video", "MP4", "April 2, 2025", {1, 2, 3}},
        {"Team Meeting Video", "MP4", "April 15, 2025", {4, 5}},
        {"Marketing Strategy Design", "Figma", "April 20, 2025", {6, 7, 8, 9}},
        {"Client Proposal PDF", "PDF", "May 5, 2025", {1, 5, 9}},
        {"Database Schema", "MySQL", "April 1, 2025", {2, 3}},
        {"Website Script", "JS", "April 2, 2025", {4, 6, 8}},
        {"Dependency Package", "DEP", "April 15, 2025", {1, 3, 5, 7}},
        {"Internet Portal", "Folder", "March 10, 2025", {2, 4, 6, 8, 9}},
    };
    ASSERT_EQ(source->rowCount(), int(std::size(rows)));
    const auto cell = [source](int row, int column, int role) {
        return source->index(row, column).data(role).toString();
    };
    for (int r = 0; r < int(std::size(rows)); ++r) {
        const Row &row = rows[r];
        EXPECT_EQ(cell(r, FileList::name, Qt::AccessibleTextRole), row.name);
        EXPECT_EQ(cell(r, FileList::type, Qt::DisplayRole), row.type);
        EXPECT_EQ(cell(r, FileList::modified, Qt::DisplayRole), row.modified);
        QStringList pictures;
        for (int n : row.sharedWith)
            pictures << QStringLiteral("avatars/avatar-%1").arg(n);
        EXPECT_EQ(list->sharedWithPictures(r), pictures) << row.name;
        // Cells that show widgets paint no text under them.
        for (int column : {int(FileList::name), int(FileList::owner), int(FileList::sharedWith)}) {
            EXPECT_TRUE(cell(r, column, Qt::DisplayRole).isEmpty()) << row.name;
            EXPECT_NE(list->table()->indexWidget(source->index(r, column)), nullptr) << row.name;
        }
    }
    // Entries 1 and 6 share an owner, as do 2 and 7; every owner is an address.
    EXPECT_EQ(cell(0, FileList::owner, Qt::AccessibleTextRole),
              cell(5, FileList::owner, Qt::AccessibleTextRole));
    EXPECT_EQ(cell(1, FileList::owner, Qt::AccessibleTextRole),
              cell(6, FileList::owner, Qt::AccessibleTextRole));
    EXPECT_NE(cell(0, FileList::owner, Qt::AccessibleTextRole),
              cell(1, FileList::owner, Qt::AccessibleTextRole));
    for (const FileEntry &file : fileEntries())
        EXPECT_TRUE(file.owner.contains(QLatin1Char('@'))) << file.owner.toStdString();
    EXPECT_EQ(FileList::avatarPicture(QStringLiteral("avatar-3.jpg")),
              QStringLiteral("avatars/avatar-3"));
}

TEST_F(FileManagerPage, RecentFilesShowEveryNameAndOwnerWholeAndSelectNoCell)
{
    FileList *list = openPage({1440, 900}, 280)->fileList();
    MaterialTableView *table = list->table();
    TableDataSource *source = list->dataSource();
    // The table scrolls sideways rather than cut a name, a size or an address short.
    for (int r = 0; r < source->rowCount(); ++r) {
        for (int column : {int(FileList::name), int(FileList::owner)}) {
            QWidget *cell = table->indexWidget(source->index(r, column));
            ASSERT_NE(cell, nullptr);
            for (const ElidedLabel *label : cell->findChildren<ElidedLabel *>()) {
                const int room = label->contentsRect().width();
                EXPECT_EQ(label->fontMetrics().elidedText(label->text(), Qt::ElideRight, room),
                          label->text())
                    << label->text().toStdString() << " in " << room;
            }
        }
    }
    // Clicking a file's type selects nothing.
    const QRect type = table->visualRect(source->index(2, FileList::type));
    ASSERT_TRUE(table->viewport()->rect().contains(type.center()));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, type.center());
    EXPECT_FALSE(table->selectionModel()->hasSelection());
}

TEST_F(FileManagerPage, DropDownsKeepShowingTheirFirstEntry)
{
    FileMangerHeader *header = openPage({1440, 900}, 280)->header();
    for (QComboBox *combo : {header->typeFilter(), header->countFilter()}) {
        const QString first = combo->itemText(0);
        ASSERT_EQ(combo->count(), 3);
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        EXPECT_EQ(combo->currentText(), first);
    }
    EXPECT_EQ(header->typeFilter()->itemText(1), QStringLiteral("Date"));
    EXPECT_EQ(header->countFilter()->itemText(2), QStringLiteral("32"));
}

TEST_F(FileManagerPage, HeaderWrapsItsFiltersOnlyWhereTheRowDoesNotFit)
{
    const std::pair<int, bool> cases[] = {{1440, false}, {700, false}, {390, true}};
    for (const auto &[window, wrapped] : cases) {
        FileMangerHeader *header = openPage({window, 900})->header();
        EXPECT_EQ(header->isWrapped(), wrapped) << window;
        const QRect filter(header->countFilter()->mapTo(header, QPoint(0, 0)),
                           header->countFilter()->size());
        EXPECT_LE(filter.right(), header->width()) << window;
        const int menuBottom = header->menuButton()->mapTo(header, QPoint(0, 0)).y()
            + header->menuButton()->height();
        if (wrapped)
            EXPECT_GE(filter.top(), menuBottom) << window;
    }
}

TEST_F(FileManagerPage, SideMenuAndHeaderStayClearOfABarOverThePage)
{
    // The frame's bar lies over the top 64 pixels of the page; nothing but scrolled content may
    // start under it.
    for (const QSize window : {QSize(1440, 900), QSize(390, 844)}) {
        FileManagerScreenWidget *page = openPage(window, window.width() > 1200 ? 280 : 0);
        BodyTopInset inset;
        inset.setBody(screen);
        inset.setInset(64);
        inset.apply();
        UiTest::pump(20);
        EXPECT_GE(page->header()->mapTo(screen, QPoint(0, 0)).y(), 64) << window.width();
        if (page->sideMenu()->isVisible())
            EXPECT_GE(page->sideMenu()->uploadButton()->mapTo(screen, QPoint(0, 0)).y(), 64);
        inset.setBody(nullptr);
    }
}

} // namespace
