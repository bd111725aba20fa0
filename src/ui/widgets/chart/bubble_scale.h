#pragma once

#include <QList>

// Bubble radii by bubble size: the smallest size of a chart gets `minRadius`, the largest
// `maxRadius`, sizes between them in proportion; a chart whose bubbles are all one size draws
// them at the largest radius.
struct BubbleScale
{
    double minSize = 0;
    double maxSize = 0;
    double minRadius = 3;
    double maxRadius = 10;

    // The range spanned by every size of every series.
    static BubbleScale over(const QList<QList<double>> &sizes, double minRadius = 3,
                            double maxRadius = 10);
    double radius(double size) const;
};
