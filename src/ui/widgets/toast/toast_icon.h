#pragma once

#include "ui/widgets/toast/toast_kind.h"

class QColor;
class QPainter;
class QRectF;

// Vector icons of the toast cards, drawn on a 24-unit grid scaled to `rect`, so they stay crisp
// at any device pixel ratio.
namespace ToastIcon {
// A round disc with the kind's glyph (check, cross, exclamation mark, "i").
void paint(QPainter &painter, const QRectF &rect, ToastGlyph glyph, const QColor &disc,
           const QColor &glyphColor);
// The close button's cross.
void paintClose(QPainter &painter, const QRectF &rect, const QColor &color);
} // namespace ToastIcon
