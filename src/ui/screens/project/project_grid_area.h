#pragma once

#include "ui/widgets/responsive/card_grid.h"

// Places its cards in the grid of ProjectGridGeometry (padded 16), as high as the rows need. A
// card is never placed lower than its content needs.
class ProjectGridArea : public CardGrid
{
    Q_OBJECT

public:
    explicit ProjectGridArea(QWidget *parent = nullptr);
};
