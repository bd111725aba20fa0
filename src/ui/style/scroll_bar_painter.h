#pragma once

#include <QRect>
#include <QStyle>

class QPainter;
class QStyleOptionSlider;
class QWidget;

// Thin desktop scroll bars: no arrow buttons, a rounded thumb in onSurface that thickens while
// hovered or dragged, over no track.
namespace ScrollBarPainter {

constexpr int kExtent = 10;
constexpr int kMinThumb = 32;

QRect subControlRect(const QStyleOptionSlider &option, QStyle::SubControl sub);
void paint(const QStyleOptionSlider &option, QPainter &painter);

} // namespace ScrollBarPainter
