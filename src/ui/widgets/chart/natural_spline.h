#pragma once

#include <QList>
#include <QPointF>

// The natural cubic spline through a list of points (x strictly increasing): a smooth curve with
// no bend at its two ends (second derivative zero there). Charts draw it as a polyline of
// samples, so a spline series is an ordinary line series of the sampled points.
namespace NaturalSpline {

// The second derivative of the spline at each knot (zero at the first and the last).
QList<double> secondDerivatives(const QList<QPointF> &knots);

// The spline's value at `x` (clamped to the knots' range).
double valueAt(const QList<QPointF> &knots, const QList<double> &second, double x);

// `samplesPerSegment` points per interval between two knots, every knot included; fewer than
// three knots come back unchanged (a straight line is already its own spline).
QList<QPointF> sample(const QList<QPointF> &knots, int samplesPerSegment = 16);

} // namespace NaturalSpline
