#pragma once

#include <QList>
#include <QPointF>

// The corners of a step line through a list of points: from each point the line runs level to
// the next point's x, then straight up or down to it.
namespace StepLine {
QList<QPointF> corners(const QList<QPointF> &points);
} // namespace StepLine
