#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// A picture of the asset catalogue drawn inside a circle, covering it (the avatars).
namespace PicturePaint {
void circle(QPainter &painter, const QRectF &rect, const QString &name);
} // namespace PicturePaint
