/*
 * Expands a list of points into the corners of a step polyline.
 */
#include "ui/widgets/chart/step_line.h"

namespace StepLine {

QList<QPointF> corners(const QList<QPointF> &points)
{
    QList<QPointF> out;
    if (points.isEmpty())
        return out;
    out.reserve(points.size() * 2 - 1);
    out << points.front();
    for (qsizetype i = 1; i < points.size(); ++i) {
        // Adds a level corner at this x and the previous y, so (0,1),(2,3) gives
        // (0,1),(2,1),(2,3).
        out << QPointF(points[i].x(), points[i - 1].y());
        out << points[i];
    }
    return out;
}

} // namespace StepLine
