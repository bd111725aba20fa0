#pragma once

#include <QString>

class QPainter;
class QRectF;

// One item of the hero carousel: the picture covering a box `layoutWidth` wide centred on the
// item (so a narrow item shows the middle of it), and at the item's bottom start, 18 in, the
// title in the large headline style over the line "Sponsored | Season 1 Now Streaming", white,
// cut off rather than wrapped. The picture is one of the asset set's; should it be missing, a quiet
// gradient with a picture glyph stands in for it.
namespace HeroItem {

inline constexpr int kTextPadding = 18;

void paint(QPainter &painter, const QRectF &rect, int index, const QString &picture,
           const QString &title, qreal layoutWidth, Qt::LayoutDirection direction);
QString subtitle();

} // namespace HeroItem
