/*
 * Gives CardGrid a cell rule built from ProjectGridGeometry, so column count and card size follow
 * both the area's width and the window's width.
 */
#include "ui/screens/project/project_grid_area.h"

#include "ui/screens/project/project_grid_geometry.h"

namespace {
constexpr int kPadding = 16;
}

ProjectGridArea::ProjectGridArea(QWidget *parent)
    : CardGrid(
        [](double width, double windowWidth) {
            const auto g = ProjectGridGeometry::of(width, windowWidth);
            return CardGridCells {
                .columns = g.columns, .cardWidth = g.cardWidth, .cardHeight = g.cardHeight};
        },
        kPadding, int(ProjectGridGeometry::kSpacing), parent)
{ }
