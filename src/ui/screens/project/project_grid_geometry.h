#pragma once

// How the project grid places its cards in a given width: as many columns as it takes to keep
// cards at most 450 wide (16 between them), each card as high as its width divided by the
// aspect ratio of the window width (1.0 below 740, 1.1 below 1400, 1.3 from there on).
struct ProjectGridGeometry
{
    static constexpr double kMaxCardWidth = 450;
    static constexpr double kSpacing = 16;

    int columns = 1;
    double cardWidth = 0;
    double cardHeight = 0;

    static double aspectRatio(double windowWidth);
    static ProjectGridGeometry of(double width, double windowWidth);
};
