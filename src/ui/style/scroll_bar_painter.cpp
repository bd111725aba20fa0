/*
 * Lays out and paints the thin scroll bar. subControlRect divides the bar's rect along its
 * orientation into the slider and the page areas before and after it. paint asks it for the slider
 * rect, narrows that to a thin bar against the trailing edge and fills it as a rounded surface
 * whose thickness and opacity follow hover and drag. Both read only the QStyleOptionSlider, so the
 * painted thumb always lies inside the rect reported for SC_ScrollBarSlider.
 */
#include "ui/style/scroll_bar_painter.h"

#include "ui/style/paint_util.h"
#include "ui/style/rounded_surface.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace ScrollBarPainter {

QRect subControlRect(const QStyleOptionSlider &option, QStyle::SubControl sub)
{
    const QRect r = option.rect;
    const bool horizontal = option.orientation == Qt::Horizontal;
    const int length = horizontal ? r.width() : r.height();
    const int range = option.maximum - option.minimum;
    // The thumb's share of the length is pageStep over range plus pageStep, with at least
    // kMinThumb. For example, length 400, range 900 and pageStep 100 give 400 * 100 / 1000 = 40.
    // qint64 keeps length * pageStep from overflowing int. With an empty range the thumb fills the
    // bar.
    int thumb = length;
    if (range > 0)
        thumb = std::max(
            kMinThumb,
            int(qint64(length) * option.pageStep / std::max(1, range + option.pageStep)));
    // On a bar shorter than kMinThumb, the thumb is cut back to the bar's length, so the travel
    // length - thumb is never negative.
    thumb = std::min(thumb, length);
    // pos runs from 0 to length - thumb; upsideDown counts it from the far end.
    const int pos = QStyle::sliderPositionFromValue(
        option.minimum, option.maximum, option.sliderPosition, length - thumb, option.upsideDown);
    auto along = [&](int from, int size) {
        return horizontal ? QRect(r.left() + from, r.top(), size, r.height())
                          : QRect(r.left(), r.top() + from, r.width(), size);
    };
    switch (sub) {
    case QStyle::SC_ScrollBarSlider:
        return along(pos, thumb);
    case QStyle::SC_ScrollBarSubPage:
        return along(0, pos);
    case QStyle::SC_ScrollBarAddPage:
        // The three pieces before, on and after the thumb add up to the whole length.
        return along(pos + thumb, length - pos - thumb);
    case QStyle::SC_ScrollBarGroove:
        return r;
    default:
        return {}; // no arrow buttons, no first/last buttons
    }
}

void paint(const QStyleOptionSlider &option, QPainter &painter)
{
    const quillary::ThemeData &theme = Theme::current();
    const bool horizontal = option.orientation == Qt::Horizontal;
    const bool active = option.state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    const bool dragged = (option.state & QStyle::State_Sunken)
        && (option.activeSubControls & QStyle::SC_ScrollBarSlider);
    const QRect slider = subControlRect(option, QStyle::SC_ScrollBarSlider);
    // Without a range there is nothing to scroll, and nothing is painted, not even a track.
    if (slider.isEmpty() || option.maximum <= option.minimum)
        return;
    // While hovered or pressed the thumb is 8 thick, otherwise 6. It is kept 2 px in from both
    // ends and from the bottom edge (horizontal), the right edge, or the left edge in
    // right-to-left.
    const qreal thickness = active ? 8 : 6;
    QRectF thumb(slider);
    if (horizontal)
        thumb = QRectF(thumb.left() + 2, thumb.bottom() + 1 - 2 - thickness, thumb.width() - 4,
                       thickness);
    else if (option.direction == Qt::RightToLeft)
        thumb = QRectF(thumb.left() + 2, thumb.top() + 2, thickness, thumb.height() - 4);
    else
        thumb = QRectF(thumb.right() + 1 - 2 - thickness, thumb.top() + 2, thickness,
                       thumb.height() - 4);
    // The thumb is most opaque while dragged, less while only hovered or pressed elsewhere, and
    // faint at rest.
    const qreal opacity = dragged ? 0.6 : active ? 0.5 : 0.32;
    // A long thumb is put together from its two rounded ends and a plain rectangle.
    RoundedSurface::paint(painter, thumb,
                          {.fill = PaintUtil::withAlpha(theme.colorScheme.onSurface(), opacity),
                           .radius = thickness / 2});
}

} // namespace ScrollBarPainter
