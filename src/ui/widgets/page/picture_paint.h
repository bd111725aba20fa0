#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Pictures of the asset catalogue drawn to cover a rectangle (AppAssets::paintCover), inside one
// (AppAssets::paint) or in a circle (the avatars).
//
// Loading and scaling a picture costs far more than drawing it: every covered picture is kept
// rendered at the device pixels it lands on (its size, the pixel ratio and where it falls between
// two device pixels), so a repaint draws the kept image 1:1. Pictures do not depend on the theme,
// so a colour change never renders one again. Painters with another transform than a move and a
// scale, a painter opacity or another composition mode paint the picture directly.
namespace PicturePaint {

void cover(QPainter &painter, const QRectF &rect, const QString &name);
// Scaled into rect keeping its aspect ratio (AppAssets::paint).
void contain(QPainter &painter, const QRectF &rect, const QString &name);
void circle(QPainter &painter, const QRectF &rect, const QString &name);

// Whether pictures are kept (on by default); off, every paint renders the picture anew (the
// reference that the kept pictures are compared against).
void setCaching(bool on);
bool caching();

} // namespace PicturePaint
