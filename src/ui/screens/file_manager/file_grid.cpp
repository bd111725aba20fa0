/*
 * Fills a CardGrid with one FolderCard per folder entry.
 */
#include "ui/screens/file_manager/file_grid.h"

#include "model/file_manager_entries.h"
#include "ui/screens/file_manager/folder_card.h"

FileGrid::FileGrid(QWidget *parent)
    : CardGrid(
        [](double width, double windowWidth) {
            // The column count follows the window width, not the grid's own: a 1200-wide window
            // gives 3.
            return CardGridCells::of(columnsFor(windowWidth), width, kSpacing, kAspectRatio);
        },
        0, kSpacing, parent)
{
    for (const FolderEntry &folder : folderEntries())
        addCard(new FolderCard(folder));
}

int FileGrid::columnsFor(double windowWidth)
{
    if (windowWidth < 600)
        return 1;
    if (windowWidth < 900)
        return 2;
    if (windowWidth < 2800)
        return 3;
    return 4;
}

QList<FolderCard *> FileGrid::folderCards() const
{
    QList<FolderCard *> out;
    // The static_cast holds because the constructor adds only FolderCards.
    for (QWidget *card : cards())
        out << static_cast<FolderCard *>(card);
    return out;
}
