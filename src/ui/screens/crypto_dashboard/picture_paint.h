#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Pictures of the crypto dashboard drawn the two ways its cards need: covering a rectangle
// (cut at its edges, aspect kept) and inside a circle.
namespace PicturePaint {

void cover(QPainter &painter, const QRectF &rect, const QString &name);
void circle(QPainter &painter, const QRectF &rect, const QString &name);

} // namespace PicturePaint
