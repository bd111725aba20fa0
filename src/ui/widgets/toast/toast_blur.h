#pragma once

#include <QImage>

class QColor;
class QSize;

// Cheap blurs for the toast layer: three box passes per axis approximate a Gaussian, in linear
// time whatever the radius. Works on premultiplied ARGB; the image is converted if needed.
namespace ToastBlur {
void blur(QImage &image, int radius);

// A soft shadow of a rounded rectangle of `size` (logical pixels) with corner `radius`, spread by
// `blurRadius` on every side; the returned image carries `devicePixelRatio`.
QImage roundedShadow(const QSize &size, qreal radius, int blurRadius, const QColor &color,
                     qreal devicePixelRatio);
} // namespace ToastBlur
