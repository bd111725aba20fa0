#include "ui/screens/project/project_grid_geometry.h"

#include <algorithm>
#include <cmath>

double ProjectGridGeometry::aspectRatio(double windowWidth)
{
    if (windowWidth < 740)
        return 1.0;
    if (windowWidth < 1400)
        return 1.1;
    return 1.3;
}

ProjectGridGeometry ProjectGridGeometry::of(double width, double windowWidth)
{
    ProjectGridGeometry g;
    width = std::max(0.0, width);
    // n cards and the n − 1 gaps between them fill the width: n ≥ (width + gap) / (450 + gap)
    // keeps every card at most 450 wide.
    g.columns = std::max(1, int(std::ceil((width + kSpacing) / (kMaxCardWidth + kSpacing))));
    g.cardWidth = std::max(0.0, (width - kSpacing * (g.columns - 1)) / g.columns);
    g.cardHeight = g.cardWidth / aspectRatio(windowWidth);
    return g;
}
