#pragma once

#include <QRectF>

class QPainter;
class QStyleOptionProgressBar;
class QWidget;

// Linear progress indicators (QProgressBar) for MaterialStyle and the circular indicator's
// shared animation phase.
namespace ProgressPainter {

constexpr int kTrackHeight = 4;
constexpr int kCycleMs = 1800;

void paintLinear(const QStyleOptionProgressBar &option, QPainter &painter, const QWidget *widget);

// The phase (0..1) of the indeterminate animation of `widget`; starts the animation, which runs
// on the shared driver until the widget is hidden or no longer indeterminate.
qreal indeterminatePhase(const QWidget *widget);

// The two moving segments of an indeterminate linear indicator at `phase`, as fractions of the
// track: {start, end} for each.
struct Segment
{
    qreal start;
    qreal end;
};
void indeterminateSegments(qreal phase, Segment &first, Segment &second);

} // namespace ProgressPainter
