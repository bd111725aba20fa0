/*
 * Builds a natural cubic spline: secondDerivatives() solves for the curvature at each knot,
 * valueAt() evaluates one interval's cubic from it, and sample() calls both to turn the knots into
 * evenly spaced polyline points.
 */
#include "ui/widgets/chart/natural_spline.h"

#include <algorithm>

namespace NaturalSpline {

QList<double> secondDerivatives(const QList<QPointF> &knots)
{
    const qsizetype n = knots.size();
    QList<double> m(n, 0.0);
    if (n < 3)
        return m;
    // Tridiagonal system for the inner knots (Thomas algorithm); the ends stay at zero.
    QList<double> diag(n, 0.0);
    QList<double> rhs(n, 0.0);
    QList<double> upper(n, 0.0);
    // Forward elimination runs inside the setup loop, each row subtracting h0 / diag[i-1] times
    // the row before. Knot x values must strictly increase, or h0 or h1 is zero.
    for (qsizetype i = 1; i < n - 1; ++i) {
        const double h0 = knots[i].x() - knots[i - 1].x();
        const double h1 = knots[i + 1].x() - knots[i].x();
        diag[i] = 2.0 * (h0 + h1);
        upper[i] = h1;
        rhs[i] = 6.0
            * ((knots[i + 1].y() - knots[i].y()) / h1 - (knots[i].y() - knots[i - 1].y()) / h0);
        if (i > 1) {
            const double factor = h0 / diag[i - 1];
            diag[i] -= factor * upper[i - 1];
            rhs[i] -= factor * rhs[i - 1];
        }
    }
    // Back substitution. m[n-1] stays zero, so the last inner knot drops its upper term.
    for (qsizetype i = n - 2; i >= 1; --i)
        m[i] = (rhs[i] - (i < n - 2 ? upper[i] * m[i + 1] : 0.0)) / diag[i];
    return m;
}

double valueAt(const QList<QPointF> &knots, const QList<double> &second, double x)
{
    if (knots.isEmpty())
        return 0.0;
    if (knots.size() == 1 || x <= knots.front().x())
        return knots.front().y();
    if (x >= knots.back().x())
        return knots.back().y();
    // Finds the first knot past x. For knots at x 0, 1, 2 and x = 1.5, this gives i = 1 and t =
    // 0.5.
    const auto after = std::upper_bound(knots.begin(), knots.end(), x,
                                        [](double v, const QPointF &p) { return v < p.x(); });
    const qsizetype i = (after - knots.begin()) - 1;
    const QPointF a = knots[i];
    const QPointF b = knots[i + 1];
    const double h = b.x() - a.x();
    const double t = (x - a.x()) / h;
    const double u = 1.0 - t;
    return u * a.y() + t * b.y()
        + ((u * u * u - u) * second[i] + (t * t * t - t) * second[i + 1]) * h * h / 6.0;
}

QList<QPointF> sample(const QList<QPointF> &knots, int samplesPerSegment)
{
    if (knots.size() < 3 || samplesPerSegment < 1)
        return knots;
    const QList<double> second = secondDerivatives(knots);
    QList<QPointF> out;
    // Each interval gives its left knot plus samplesPerSegment - 1 inner points, so 3 knots at 16
    // give 33 points.
    out.reserve((knots.size() - 1) * samplesPerSegment + 1);
    for (qsizetype i = 0; i + 1 < knots.size(); ++i) {
        out << knots[i];
        const double x0 = knots[i].x();
        const double step = (knots[i + 1].x() - x0) / samplesPerSegment;
        for (int s = 1; s < samplesPerSegment; ++s) {
            const double x = x0 + s * step;
            out << QPointF(x, valueAt(knots, second, x));
        }
    }
    out << knots.back();
    return out;
}

} // namespace NaturalSpline
