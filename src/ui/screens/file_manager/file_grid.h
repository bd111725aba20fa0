#pragma once

#include "ui/widgets/responsive/card_grid.h"

class FolderCard;

// The file manager's folder cards in a grid that takes its full height (it does not scroll by
// itself): 16 between cards both ways, cards 2.5 times as wide as high, as many columns as the
// window width asks for (1 below 600, 2 below 900, 3 below 2800, 4 from there on).
class FileGrid : public CardGrid
{
    Q_OBJECT

public:
    explicit FileGrid(QWidget *parent = nullptr);

    static int columnsFor(double windowWidth);
    QList<FolderCard *> folderCards() const;

    static constexpr int kSpacing = 16;
    static constexpr double kAspectRatio = 2.5;
};
