#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionSlider;
class QWidget;
class QPointF;
class QRectF;

// Sliders, for MaterialStyle and the kit's range slider: a track of the theme's height, a 20 dp
// thumb with a 40 dp state-layer halo, tick marks for stepped sliders, and the value indicator.
namespace SliderPainter {

constexpr int kThumb = 20;
constexpr int kHalo = 40;

int height();
// Geometry inside the slider's rect (horizontal or vertical).
QRect grooveRect(const QStyleOptionSlider &option);
QRect handleRect(const QStyleOptionSlider &option);
// Whether the slider has steps (tick marks are shown).
bool isDiscrete(const QStyleOptionSlider &option);

void paint(const QStyleOptionSlider &option, QPainter &painter, const QWidget *widget);

// Track and thumb pieces (shared with the range slider). `from`/`to` are the active segment's
// ends along the track line.
void paintTrack(QPainter &painter, const QRectF &trackLine, bool horizontal, qreal from, qreal to,
                bool enabled);
void paintTicks(QPainter &painter, const QRectF &trackLine, bool horizontal, int steps, qreal from,
                qreal to, bool enabled);
void paintThumb(QPainter &painter, const QPointF &centre, bool enabled, qreal hover, qreal focus,
                qreal dragged);

// The value indicator bubble pointing at `anchor` (the top of the thumb), in the theme's
// indicator shape; returns the area it covers.
QRectF valueIndicatorRect(const QPointF &anchor, const QString &text);
void paintValueIndicator(QPainter &painter, const QPointF &anchor, const QString &text);

} // namespace SliderPainter
